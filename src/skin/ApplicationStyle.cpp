#include "skin/ApplicationStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace tpb::qt {

namespace {

// A standard icon of a style, taken from the style the first time somebody
// needs its pictures or sizes. Every menu bar asks for the icon of its
// overflow button when it is made, although the button shows only on a bar
// too narrow for its menus; reading that icon's picture makes the toolkit
// load every image-format plugin it has, a cost start-up need not pay.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    QIcon Icon() {
        if (!resolved_) {
            // The style may have been replaced since the icon was asked for.
            QStyle* style = style_ != nullptr ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_);
            resolved_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool resolved_ = false;
    QIcon icon_;
};

class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        switch (which) {
            case SP_ToolBarHorizontalExtensionButton:
            case SP_ToolBarVerticalExtensionButton:
                return QIcon(new DeferredStandardIcon(baseStyle(), which));
            default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

}  // namespace

QStyle* NewApplicationStyle(QStyle* base) { return new ApplicationStyle(base); }

// The proxy takes the chosen style over; the application then owns the proxy.
void UseApplicationStyle() { QApplication::setStyle(NewApplicationStyle(QApplication::style())); }

}  // namespace tpb::qt
