#include "skin/Desktop.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

#include "app/BuildInfo.h"
#include "skin/EmbeddedPictures.h"
#include "skin/QtPlatform.h"

namespace tpb::qt {

namespace {

// The window icon: its pictures at the sizes it has them, its SVG drawn at
// any other size asked for, such as a title bar's at 200 %. The SVG is read
// the first time a size without a picture is asked for, so a screen at 100 %
// never reads it.
class WindowIconEngine : public QIconEngine {
public:
    WindowIconEngine() {
        for (int size : WindowIconSizes) {
            if (const EmbeddedPicture* picture = EmbeddedIcon(size)) {
                pictures_.addPixmap(QPixmap::fromImage(ToQImage(*picture)));
            }
        }
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return EmbeddedIconSvg() != nullptr ? size : pictures_.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // The toolkit asks for the size in device pixels and gives the pixmap
    // its device pixel ratio itself.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0 || EmbeddedIcon(side) != nullptr || EmbeddedIconSvg() == nullptr) {
            return pictures_.pixmap(size, 1.0, mode, state);
        }
        if (!drawn_->availableSizes().contains(QSize(side, side))) drawn_->addPixmap(Draw(side));
        return drawn_->pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return pictures_.availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("WindowIconEngine"); }
    QIconEngine* clone() const override { return new WindowIconEngine(*this); }

private:
    static QPixmap Draw(int side) {
        QSvgRenderer renderer{QByteArray(EmbeddedIconSvg())};
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }

    QIcon pictures_;
    // The sizes drawn from the SVG so far, shared by the icon's copies.
    std::shared_ptr<QIcon> drawn_ = std::make_shared<QIcon>();
};

}  // namespace

void SetApplicationIdentity() {
    QApplication::setApplicationName(BuildInfo::ProductName);
    QApplication::setOrganizationName(BuildInfo::CompanyName);
    QApplication::setApplicationVersion(QString("%1.%2.%3")
                                            .arg(BuildInfo::VersionMajor)
                                            .arg(BuildInfo::VersionMinor)
                                            .arg(BuildInfo::VersionRevision));
    // The installed desktop entry, so that a Wayland desktop finds the icon
    // and the name of the windows' program.
    QGuiApplication::setDesktopFileName("tpbdesigner");
    // X11 copies every size of a window's icon into each window it makes, so
    // the windows carry the sizes a task bar, a title bar and a window
    // switcher draw; the desktop takes larger ones from the installed theme
    // through the desktop entry. Other sizes, a title bar's at 200 % among
    // them, are drawn from the icon's SVG.
    QApplication::setWindowIcon(QIcon(new WindowIconEngine));
}

}  // namespace tpb::qt
