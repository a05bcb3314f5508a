/*
 * Hands mouse presses, moves and releases on the layout's surface to its down, move and up
 * handlers as button bits, shift bits and twips; an event whose handler is unset is dropped.
 */
#include <QMouseEvent>

#include "platform/qt/QtViews.h"

namespace tpb::qt {

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Press and release report the button that changed; a move reports every button held.
    if (down) down(ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    if (move) move(ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    if (up) up(ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

}  // namespace tpb::qt
