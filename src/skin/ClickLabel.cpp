#include "skin/ClickLabel.h"

#include <QMouseEvent>

namespace tpb::qt {

// A click is a left button released over the label.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
}

}  // namespace tpb::qt
