#include "skin/SelectBoxWidget.h"

#include <QPainter>

namespace tpb::qt {

SelectBoxWidget::SelectBoxWidget(QWidget* surface) : QWidget(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    QColor tint = highlight;
    tint.setAlpha(48);
    p.fillRect(rect(), palette().brush(QPalette::Window));
    p.fillRect(rect(), tint);
    p.setPen(QPen(highlight, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tpb::qt
