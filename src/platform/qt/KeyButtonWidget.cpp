/*
 * Draws one key of a layout as a raised button with its picture, caption and focus mark, and
 * passes its mouse and key events to a sink as twips and the program's key and shift codes. A
 * press that the sink reports as starting a drag turns the following moves into moves of a
 * rubber-band outline on the surface. The release then becomes a drop on the key or the surface
 * under the pointer. Without a sink the key only paints. Changes of tab order on one surface are
 * gathered into one rebuild of the Tab chain on the next turn of the event loop.
 */
#include "platform/qt/QtViews.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"

namespace tpb::qt {

KeyButtonWidget::KeyButtonWidget(CommandButton& key, int index, QWidget* surface, const KeyMouseSink* sink)
    : QWidget(surface), key_(key), index_(index), surface_(surface), sink_(sink) {
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    // Moves reach the sink even while no button is held.
    setMouseTracking(true);
}


void KeyButtonWidget::mousePressEvent(QMouseEvent* event) {
    // Without a sink the key does nothing with the mouse.
    if (sink_ == nullptr) return;
    const QPointF p = event->position();
    // The press goes to the sink first, because the sink decides whether this press starts a drag.
    sink_->down(index_, ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
    if (sink_->dragging(index_)) {
        // The pointer's offset inside the key, kept so the outline follows the pointer at the same
        // offset.
        grip_ = p.toPoint();
        // Made once as a child of the surface and reused for later drags; it starts over the key's
        // own place and is raised above the other keys.
        if (outline_ == nullptr) outline_ = new QRubberBand(QRubberBand::Rectangle, surface_);
        outline_->setGeometry(QRect(pos(), size()));
        outline_->show();
        outline_->raise();
    }
}

void KeyButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    if (sink_->dragging(index_)) {
        // The global position is used because the pointer may leave the key during a drag.
        MoveOutline(event->globalPosition().toPoint());
        return;
    }
    const QPointF p = event->position();
    // Moves report every button held; presses and releases report only the button that changed.
    sink_->move(index_, ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void KeyButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    // A release during a drag ends it through Drop instead of reporting up.
    if (sink_->dragging(index_)) {
        if (outline_ != nullptr) outline_->hide();
        Drop(event->globalPosition().toPoint());
        return;
    }
    const QPointF p = event->position();
    sink_->up(index_, ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void KeyButtonWidget::keyPressEvent(QKeyEvent* event) {
    // Records the modifiers held at the press, for ShiftOfRelease; auto-repeats never reach
    // keyDown.
    NoteKeyPress(event);
    if (sink_ != nullptr && sink_->keyDown && !event->isAutoRepeat() && !KeyReleaseBlocked(this)) {
        sink_->keyDown(index_, KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
    }
    QWidget::keyPressEvent(event);
}

void KeyButtonWidget::keyReleaseEvent(QKeyEvent* event) {
    if (sink_ == nullptr || !sink_->keyUp) {
        // With no key-up handler the release gets QWidget's default handling.
        QWidget::keyReleaseEvent(event);
        return;
    }
    // A key held down acts once, when it is let go.
    if (!event->isAutoRepeat()) {
        // Taken before the block check, so the modifiers noted at the press are dropped even when
        // the release is blocked.
        const int shift = ShiftOfRelease(event);
        if (!KeyReleaseBlocked(this)) sink_->keyUp(index_, KeyCodeOf(event->key()), shift);
    }
    // Every release, auto-repeat included, is accepted here once a key-up handler exists.
    event->accept();
}

// The keys' tab indices decide the order in which Tab walks the layout: the
// chain is rebuilt once, after the changes of one command.
void KeyButtonWidget::TabOrderChanged() {
    // The flag lives on the surface, so all keys of one surface share it and many changes schedule
    // one rebuild.
    if (surface_->property("tabChainPending").toBool()) return;
    surface_->setProperty("tabChainPending", true);
    QWidget* surface = surface_;
    // Tied to the surface and capturing only it, so it runs after the current event is handled and
    // still works if this key is gone.
    QTimer::singleShot(0, surface, [surface] {
        surface->setProperty("tabChainPending", false);
        std::vector<std::pair<int, KeyButtonWidget*>> keys;
        for (KeyButtonWidget* key : surface->findChildren<KeyButtonWidget*>(Qt::FindDirectChildrenOnly)) {
            if (key->key_.TabStop()) keys.emplace_back(key->key_.TabIndex(), key);
        }
        // A stable sort keeps child order among equal tab indices: indices 3, 1, 1 give the first
        // 1, the second 1, then 3.
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Chaining each pair sets the whole order; fewer than two keys change nothing.
        for (std::size_t i = 1; i < keys.size(); ++i) QWidget::setTabOrder(keys[i - 1].second, keys[i].second);
    });
}

void KeyButtonWidget::MoveOutline(const QPoint& globalPos) {
    if (outline_ == nullptr) return;
    // With grip (10, 5) and the pointer at (110, 55) on the surface, the outline's corner goes to
    // (100, 50).
    const QPoint at = surface_->mapFromGlobal(globalPos) - grip_;
    outline_->setGeometry(QRect(at, size()));
}

// The drop lands on the key or the surface under the pointer; outside the
// surface nothing moves.
void KeyButtonWidget::Drop(const QPoint& globalPos) {
    const QPoint local = surface_->mapFromGlobal(globalPos);
    // The drag ends before any check, so it ends even when the drop lands outside.
    sink_->dragEnded();
    if (!surface_->rect().contains(local) || !surface_->isVisible()) return;
    // The outline is hidden by then, so childAt finds what lies beneath it.
    QWidget* target = surface_->childAt(local);
    if (auto* key = qobject_cast<KeyButtonWidget*>(target); key != nullptr && key->isVisible()) {
        const QPoint inKey = key->mapFrom(surface_, local);
        // The position is in twips within the target key; the target's index comes first, the
        // dragged key's second.
        sink_->dropOnKey(key->index_, index_, TwipsX(inKey.x()), TwipsY(inKey.y()));
        return;
    }
    sink_->dropOnSurface(index_, TwipsX(local.x()), TwipsY(local.y()));
}

void KeyButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ToQColor(key_.BackColor()));
    // A raised button edge: light above and left, dark below and right.
    p.setPen(QColor(255, 255, 255));
    // The white top and left lines stop one pixel short of the far corners, where the dark lines
    // take over; the grey lines draw a second shadow one pixel inside.
    p.drawLine(r.topLeft(), QPoint(r.right() - 1, r.top()));
    p.drawLine(r.topLeft(), QPoint(r.left(), r.bottom() - 1));
    p.setPen(QColor(64, 64, 64));
    p.drawLine(QPoint(r.left(), r.bottom()), r.bottomRight());
    p.drawLine(QPoint(r.right(), r.top()), r.bottomRight());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(QPoint(r.left() + 1, r.bottom() - 1), QPoint(r.right() - 1, r.bottom() - 1));
    p.drawLine(QPoint(r.right() - 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1));

    // The picture is centred inside the bevel and clipped to it: with an inner width of 60, a
    // 40-pixel image starts 10 in, and an 80-pixel one starts 10 out and is cut.
    const QRect inner = r.adjusted(2, 2, -2, -2);
    if (const auto* picture = dynamic_cast<const QtPicture*>(key_.Image().get())) {
        const QImage& image = picture->Image();
        const QPoint at(inner.left() + (inner.width() - image.width()) / 2,
                        inner.top() + (inner.height() - image.height()) / 2);
        p.setClipRect(inner);
        p.drawImage(at, image);
        p.setClipping(false);
    }
    // A key is never narrower than its caption, so the caption is drawn over
    // the whole key, bevel included, and a caption exactly as wide as the
    // key shows whole.
    if (!key_.Caption().empty()) {
        p.setPen(QColor(0, 0, 0));
        p.setFont(ToQFont(key_.Font()));
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip, ToQString(key_.Caption()));
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        // The dotted focus frame sits just inside the bevel.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

}  // namespace tpb::qt
