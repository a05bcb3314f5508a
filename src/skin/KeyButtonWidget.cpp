#include "skin/KeyButtonWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPolygon>
#include <QRubberBand>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "skin/DashedOutline.h"
#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

KeyButtonWidget::KeyButtonWidget(CommandButton& key, int index, QWidget* surface, const KeyMouseSink* sink)
    : QWidget(surface), key_(key), index_(index), surface_(surface), sink_(sink) {
    // A key covers its whole rectangle, but it does not say so to the
    // toolkit: with over a hundred keys marked opaque, every paint of the
    // surface cut each key out of the area to fill, one after another, and
    // that cost more than filling the surface under the keys.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
}

void KeyButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    const QPointF p = event->position();
    sink_->down(index_, ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
    if (sink_->dragging(index_)) {
        grip_ = p.toPoint();
        if (outline_ == nullptr) outline_ = new QRubberBand(QRubberBand::Rectangle, surface_);
        outline_->setGeometry(QRect(pos(), size()));
        outline_->show();
        outline_->raise();
    }
}

void KeyButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    if (sink_->dragging(index_)) {
        MoveOutline(event->globalPosition().toPoint());
        return;
    }
    const QPointF p = event->position();
    sink_->move(index_, ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void KeyButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    if (sink_->dragging(index_)) {
        if (outline_ != nullptr) outline_->hide();
        Drop(event->globalPosition().toPoint());
        return;
    }
    const QPointF p = event->position();
    sink_->up(index_, ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void KeyButtonWidget::keyPressEvent(QKeyEvent* event) {
    NoteKeyPress(event);
    if (sink_ != nullptr && sink_->keyDown && !event->isAutoRepeat() && !KeyReleaseBlocked(this, nullptr)) {
        sink_->keyDown(index_, KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
    }
    QWidget::keyPressEvent(event);
}

void KeyButtonWidget::keyReleaseEvent(QKeyEvent* event) {
    if (sink_ == nullptr || !sink_->keyUp) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // A key held down acts once, when it is let go.
    if (!event->isAutoRepeat()) {
        const int shift = ShiftOfRelease(event);
        if (!KeyReleaseBlocked(this, event)) sink_->keyUp(index_, KeyCodeOf(event->key()), shift);
    }
    event->accept();
}

// The keys' tab indices decide the order in which Tab walks the layout: the
// chain is rebuilt once, after the changes of one command.
void KeyButtonWidget::TabOrderChanged() {
    // The surfaces whose chain is to be rebuilt: a handful at most, and
    // asked once for every key a command changes.
    static std::vector<QPointer<QWidget>> pending;
    std::erase_if(pending, [](const QPointer<QWidget>& surface) { return surface.isNull(); });
    if (std::find(pending.begin(), pending.end(), surface_) != pending.end()) return;
    pending.emplace_back(surface_);
    QWidget* surface = surface_;
    QTimer::singleShot(0, surface, [surface] {
        std::erase(pending, surface);
        std::vector<std::pair<int, KeyButtonWidget*>> keys;
        for (KeyButtonWidget* key : surface->findChildren<KeyButtonWidget*>(Qt::FindDirectChildrenOnly)) {
            if (key->key_.TabStop()) keys.emplace_back(key->key_.TabIndex(), key);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < keys.size(); ++i) QWidget::setTabOrder(keys[i - 1].second, keys[i].second);
    });
}

void KeyButtonWidget::MoveOutline(const QPoint& globalPos) {
    if (outline_ == nullptr) return;
    const QPoint at = surface_->mapFromGlobal(globalPos) - grip_;
    outline_->setGeometry(QRect(at, size()));
}

// The drop lands on the key or the surface under the pointer; outside the
// surface nothing moves.
void KeyButtonWidget::Drop(const QPoint& globalPos) {
    const QPoint local = surface_->mapFromGlobal(globalPos);
    sink_->dragEnded();
    if (!surface_->rect().contains(local) || !surface_->isVisible()) return;
    QWidget* target = surface_->childAt(local);
    if (auto* key = qobject_cast<KeyButtonWidget*>(target); key != nullptr && key->isVisible()) {
        const QPoint inKey = key->mapFrom(surface_, local);
        sink_->dropOnKey(key->index_, index_, TwipsX(inKey.x()), TwipsY(inKey.y()));
        return;
    }
    sink_->dropOnSurface(index_, TwipsX(local.x()), TwipsY(local.y()));
}

// A key is drawn on whole device pixels whatever the scale of the screen:
// its edges are the device pixels nearest to its logical edges, rounded the
// way Qt rounds a widget's place, so neighbouring keys meet without a gap or
// an overlap; the bevel's lines are a whole number of device pixels wide.
// Captions are text and sharp at any scale; a picture is scaled by a whole
// factor only, pixel for pixel, from the picture drawn at twice the size
// where the scale is even.
// Drawing a face costs far more than copying it, the caption above all,
// which is laid out and shaped anew every time; and a face is drawn again
// the same, whenever the key moves, the mode shows the same size again, the
// selection comes and goes. So each face is drawn once into a picture of the
// key's size, kept in the toolkit's picture cache under everything the face
// depends on, and copied from there, pixel for pixel. Only where a logical
// pixel is a whole number of device pixels, at a whole device pixel: at a
// fractional scale a key's device edges depend on where the key stands. And
// only on the screen's pixels: a picture of the layout drawn as a vector
// graphic keeps its captions as text.
void KeyButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QTransform toDevice = p.deviceTransform();
    const qreal scale = toDevice.m11();
    const bool pixels = p.paintEngine() != nullptr && p.paintEngine()->type() == QPaintEngine::Raster;
    const bool whole = pixels && toDevice.type() <= QTransform::TxScale && scale == toDevice.m22() && scale >= 1 &&
                       scale == std::round(scale) && toDevice.dx() == std::round(toDevice.dx()) &&
                       toDevice.dy() == std::round(toDevice.dy());
    if (!whole || width() <= 0 || height() <= 0) {
        PaintFace(p);
        return;
    }
    const QString id = FaceId(static_cast<int>(scale));
    QPixmap face;
    if (!QPixmapCache::find(id, &face)) {
        // A look the key shows for the first time is drawn straight on the
        // window: most are shown once (at start-up, for a file opened), and
        // keeping them would cost memory and time for nothing. One shown
        // again is worth keeping.
        if (std::find(seenFaces_.begin(), seenFaces_.end(), id) == seenFaces_.end()) {
            seenFaces_[nextSeenFace_] = id;
            nextSeenFace_ = (nextSeenFace_ + 1) % seenFaces_.size();
            PaintFace(p);
            return;
        }
        face = QPixmap(size() * static_cast<int>(scale));
        face.setDevicePixelRatio(scale);
        QPainter onFace(&face);
        PaintFace(onFace);
        onFace.end();
        QPixmapCache::insert(id, face);
    }
    p.drawPixmap(0, 0, face);
}

// Everything a face depends on: the key's size, the scale, its colour (the
// marks), the focus, its picture, font and caption.
QString KeyButtonWidget::FaceId(int scale) const {
    qint64 picture = 0;
    if (const auto* image = dynamic_cast<const QtPicture*>(key_.Image().get())) picture = image->Image().cacheKey();
    const FontSpec& font = key_.Font();
    // The numbers as they are in memory, then the font's name and the
    // caption, the name ended by a character it cannot hold: a paint makes
    // no text of the numbers, which cost more than the rest of the paint.
    const qint64 numbers[] = {width(), height(),  scale,      qint64{key_.BackColor()}, hasFocus() ? 1 : 0,
                              picture, font.bold, font.italic};
    const double size = font.size;
    const QString name = ToQString(font.name), caption = ToQString(key_.Caption());
    constexpr auto units = [](std::size_t bytes) { return static_cast<qsizetype>(bytes / sizeof(QChar)); };
    QString id;
    id.reserve(units(sizeof numbers) + units(sizeof size) + name.size() + 1 + caption.size());
    id.append(reinterpret_cast<const QChar*>(numbers), units(sizeof numbers));
    id.append(reinterpret_cast<const QChar*>(&size), units(sizeof size));
    id.append(name);
    id.append(QChar(0));
    id.append(caption);
    return id;
}

void KeyButtonWidget::PaintFace(QPainter& p) {
    const QRect r = rect();
    const QTransform toDevice = p.deviceTransform();
    const QRect d = DeviceRect(toDevice, r);
    const int scale = WholeScale(toDevice);
    p.save();
    p.setWorldTransform(toDevice.inverted());
    p.fillRect(d, ToQColor(key_.BackColor()));
    // A critical key is hatched as well as green, so that it differs from a
    // selected (red) one without telling the colours apart.
    if (key_.BackColor() == Colors::Critical) p.fillRect(d, QBrush(QColor(0, 0, 0, 110), Qt::BDiagPattern));
    // A raised button edge: light above and left, dark below and right.
    const QColor light(255, 255, 255), dark(64, 64, 64), shadow(128, 128, 128);
    p.fillRect(QRect(d.left(), d.top(), d.width() - scale, scale), light);
    p.fillRect(QRect(d.left(), d.top(), scale, d.height() - scale), light);
    p.fillRect(QRect(d.left(), d.bottom() - scale + 1, d.width(), scale), dark);
    p.fillRect(QRect(d.right() - scale + 1, d.top(), scale, d.height()), dark);
    p.fillRect(QRect(d.left() + scale, d.bottom() - 2 * scale + 1, d.width() - 3 * scale, scale), shadow);
    p.fillRect(QRect(d.right() - 2 * scale + 1, d.top() + scale, scale, d.height() - 3 * scale), shadow);

    const QRect inner = d.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    if (const auto* picture = dynamic_cast<const QtPicture*>(key_.Image().get())) {
        int factor = 1;
        const QImage image = picture->ForScale(scale, factor);
        const QSize size = image.size() * factor;
        const QPoint at(inner.left() + (inner.width() - size.width()) / 2,
                        inner.top() + (inner.height() - size.height()) / 2);
        p.setClipRect(inner);
        p.drawImage(QRect(at, size), image);
        p.setClipping(false);
    }
    DrawMark(p, d, scale);
    if (hasFocus()) DrawFocus(p, d, scale);
    p.restore();
    // A key is never narrower than its caption, so the caption is drawn over
    // the whole key, bevel included, and a caption exactly as wide as the
    // key shows whole.
    if (!key_.Caption().empty()) {
        // Black on the marks and on a light face; white on a dark face, as
        // a high-contrast desktop gives.
        const QColor face = ToQColor(key_.BackColor());
        p.setPen(face.lightness() >= 128 ? QColor(0, 0, 0) : QColor(255, 255, 255));
        p.setFont(CaptionFont());
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip, ToQString(key_.Caption()));
    }
}

const QFont& KeyButtonWidget::CaptionFont() {
    if (!captionFontMade_ || !(key_.Font() == captionFontSpec_)) {
        captionFontSpec_ = key_.Font();
        captionFont_ = ToQFont(captionFontSpec_);
        captionFontMade_ = true;
    }
    return captionFont_;
}

// The selection marks do not rest on their colour alone: a selected key has
// a thick dashed outline over its edge and the template a thick solid black
// outline with a black corner at its top left, which tell it from the
// others in grey as well; a critical key is hatched (under its face).
void KeyButtonWidget::DrawMark(QPainter& p, const QRect& d, int scale) const {
    const Color mark = key_.BackColor();
    if (mark == Colors::Selected) {
        DrawDashedOutline(p, d, 3 * scale, 2);
        return;
    }
    if (mark != Colors::Template) return;
    const QColor black(0, 0, 0);
    const int edge = std::max(1, std::min({3 * scale, d.width() / 2, d.height() / 2}));
    p.fillRect(QRect(d.left(), d.top(), d.width(), edge), black);
    p.fillRect(QRect(d.left(), d.bottom() - edge + 1, d.width(), edge), black);
    p.fillRect(QRect(d.left(), d.top(), edge, d.height()), black);
    p.fillRect(QRect(d.right() - edge + 1, d.top(), edge, d.height()), black);
    const int corner = std::min({12 * scale, d.width() / 3, d.height() / 3});
    if (corner <= edge) return;
    const QPoint at = d.topLeft();
    const QPolygon wedge({at, at + QPoint(corner, 0), at + QPoint(0, corner)});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawPolygon(wedge);
    p.restore();
}

// The focus ring lies inside the bevel and the marks, two device pixels a
// scale wide in black and white dashes, so that it shows on every mark, on
// a picture and in a dark palette. A key too small for it at the preview
// sizes has the ring on its edge instead.
void KeyButtonWidget::DrawFocus(QPainter& p, const QRect& d, int scale) const {
    const int inset = 3 * scale, width = 2 * scale;
    if (d.width() >= 2 * (inset + width) + 2 * scale && d.height() >= 2 * (inset + width) + 2 * scale) {
        DrawDashedOutline(p, d.adjusted(inset, inset, -inset, -inset), width, 1);
    } else {
        DrawDashedOutline(p, d, std::max(1, std::min({width, d.width() / 2, d.height() / 2})), 1);
    }
}

}  // namespace tpb::qt
