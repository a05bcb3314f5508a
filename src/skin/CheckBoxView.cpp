#include "skin/CheckBoxView.h"

#include <QAbstractButton>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

namespace {

// A key-cap picture as a button's icon: the picture itself, and on a screen
// at 200 % or more its doubled picture, decoded only when such a screen asks
// for it. Each is an icon of one picture, so the toolkit makes the disabled
// look and the scaling at other scales as it does for any icon.
class KeyCapIcon : public QIconEngine {
public:
    explicit KeyCapIcon(const QtPicture& picture) : picture_(picture), single_(QPixmap::fromImage(picture.Image())) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        For(painter->device()->devicePixelRatio()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return single_.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return single_.pixmap(size, 1.0, mode, state);
    }
    // The toolkit asks for the size in device pixels and gives the pixmap
    // its device pixel ratio itself.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return For(scale).pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return single_.availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("KeyCapIcon"); }
    QIconEngine* clone() const override { return new KeyCapIcon(*this); }

private:
    const QIcon& For(qreal scale) {
        if (scale < 2) return single_;
        if (!doubledMade_) {
            const QImage doubled = picture_.DoubleImage();
            if (!doubled.isNull()) doubled_ = QIcon(QPixmap::fromImage(doubled));
            doubledMade_ = true;
        }
        return doubled_.isNull() ? single_ : doubled_;
    }

    QtPicture picture_;
    QIcon single_;
    QIcon doubled_;
    bool doubledMade_ = false;
};

}  // namespace

CheckBoxView::CheckBoxView(CheckBox& box, QAbstractButton* button, CaptionKind caption)
    : CheckableView(
          box, button, [&box] { return box.Checked(); }, [&box] { box.UserClick(); }),
      box_(box) {
    literalCaption_ = caption == CaptionKind::Literal;
    button->setFocusPolicy(Qt::TabFocus);
}

void CheckBoxView::Apply(Aspect aspect) {
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    switch (aspect) {
        case Aspect::BackColor: {
            // The usual colour is the window's own palette: buttons that share
            // it share the style's cached pictures of a button, where each own
            // palette would have every button drawn from scratch.
            if (box_.BackColor() == 0) {
                if (button->testAttribute(Qt::WA_SetPalette)) button->setPalette(QPalette());
                break;
            }
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, ToQColor(box_.BackColor()));
            button->setPalette(palette);
            break;
        }
        case Aspect::Image: {
            const auto* picture = dynamic_cast<const QtPicture*>(box_.Image().get());
            if (picture != nullptr) {
                button->setIcon(QIcon(new KeyCapIcon(*picture)));
                button->setIconSize(picture->Image().size());
            } else {
                button->setIcon(QIcon());
            }
            break;
        }
        default: CheckableView::Apply(aspect);
    }
}

}  // namespace tpb::qt
