#include "skin/CheckBoxView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <functional>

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
    // A tint, when valid, paints the picture's dark parts in that colour.
    KeyCapIcon(const QtPicture& picture, QColor tint)
        : picture_(picture), tint_(tint), single_(QPixmap::fromImage(Tinted(picture.Image()))) {}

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
            if (!doubled.isNull()) doubled_ = QIcon(QPixmap::fromImage(Tinted(doubled)));
            doubledMade_ = true;
        }
        return doubled_.isNull() ? single_ : doubled_;
    }

    QImage Tinted(const QImage& image) const { return tint_.isValid() ? DarkPartsIn(image, tint_) : image; }

    QtPicture picture_;
    QColor tint_;
    QIcon single_;
    QIcon doubled_;
    bool doubledMade_ = false;
};

// Calls back when its widget's colours or style change.
class PaletteWatch : public QObject {
public:
    PaletteWatch(QWidget* widget, std::function<void()> changed) : QObject(widget), changed_(std::move(changed)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

}  // namespace

CheckBoxView::CheckBoxView(CheckBox& box, QAbstractButton* button, CaptionKind caption)
    : CheckableView(
          box, button, [&box] { return box.Checked(); }, [&box] { box.UserClick(); }),
      box_(box) {
    literalCaption_ = caption == CaptionKind::Literal;
    button->setFocusPolicy(Qt::TabFocus);
    // A style sheet or the desktop's colours may turn the button dark after
    // it was made.
    watch_ = new PaletteWatch(button, [this] { ApplyPictureIfTintChanged(); });
}

CheckBoxView::~CheckBoxView() { delete watch_.data(); }

void CheckBoxView::Apply(Aspect aspect) {
    switch (aspect) {
        case Aspect::BackColor: ApplyFace(); break;
        case Aspect::Value:
            CheckableView::Apply(aspect);
            // A key's box shows its state by its colour as well.
            if (literalCaption_) ApplyFace();
            break;
        case Aspect::Image: ApplyPicture(); break;
        default: CheckableView::Apply(aspect);
    }
}

void CheckBoxView::ApplyFace() {
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    // The face the box shows unchecked: its own colour, or the palette's.
    const QColor face =
        box_.BackColor() != 0 ? ToQColor(box_.BackColor()) : QApplication::palette(button).color(QPalette::Button);
    if (literalCaption_ && box_.Checked()) {
        // A checked key stands apart from an unchecked one by a contrast of
        // at least 3:1, whatever the desktop's colours.
        QPalette palette = QApplication::palette(button);
        const QColor checked = CheckedFace(face);
        palette.setColor(QPalette::Button, checked);
        palette.setColor(QPalette::ButtonText, ReadableOn(checked));
        button->setPalette(palette);
    } else if (box_.BackColor() != 0) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, ToQColor(box_.BackColor()));
        palette.setColor(QPalette::ButtonText, QApplication::palette(button).color(QPalette::ButtonText));
        button->setPalette(palette);
    } else if (button->testAttribute(Qt::WA_SetPalette)) {
        // The usual colour is the window's own palette: buttons that share
        // it share the style's cached pictures of a button, where each own
        // palette would have every button drawn from scratch.
        button->setPalette(QPalette());
    }
    ApplyPictureIfTintChanged();
}

void CheckBoxView::ApplyPictureIfTintChanged() {
    const auto* button = static_cast<const QAbstractButton*>(widget_.data());
    const bool tint = Luminance(button->palette().color(QPalette::ButtonText)) > 0.5;
    if (box_.Image() != nullptr && tint != pictureTinted_) ApplyPicture();
}

void CheckBoxView::ApplyPicture() {
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    const auto* picture = dynamic_cast<const QtPicture*>(box_.Image().get());
    if (picture == nullptr) {
        button->setIcon(QIcon());
        return;
    }
    // The pictures are drawn dark on clear ground: on a dark button (a dark
    // palette, a style sheet) they take the colour of the button's text.
    const QColor text = button->palette().color(QPalette::ButtonText);
    const bool tint = Luminance(text) > 0.5;
    pictureTinted_ = tint;
    button->setIcon(QIcon(new KeyCapIcon(*picture, tint ? text : QColor())));
    button->setIconSize(picture->Image().size());
}

}  // namespace tpb::qt
