#include "skin/SurfaceWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "skin/QtViews.h"

namespace tpb::qt {

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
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

// The surface fills its own background rather than having the toolkit fill
// it: a widget filled by the toolkit counts as opaque, and the toolkit then
// paints its changes apart from those of the window around it, so that keys
// moved together with a change of the window were painted twice.
void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), palette().brush(QPalette::Window));
}

}  // namespace tpb::qt
