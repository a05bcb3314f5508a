#include "skin/SelectBoxWidget.h"

#include <QPainter>

#include "skin/DashedOutline.h"

namespace tpb::qt {

SelectBoxWidget::SelectBoxWidget(QWidget* surface) : QWidget(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Tinted with the highlight colour, and edged with black and white dashes
// two pixels wide, which show on the surface and on keys of every colour,
// in a light palette or a dark one.
void SelectBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
    tint.setAlpha(48);
    p.fillRect(rect(), palette().brush(QPalette::Window));
    p.fillRect(rect(), tint);
    DrawDashedOutline(p, rect(), 2, 1);
}

}  // namespace tpb::qt
