/*
 * Draws a solid white line, then black dashes along the same inset path, so that the gaps between
 * the dashes show white.
 */
#include "skin/DashedOutline.h"

#include <QPainter>
#include <QPen>

namespace tpb::qt {

void DrawDashedOutline(QPainter& painter, const QRect& rect, int width, int dash) {
    // The inset of half the width keeps the whole pen inside rect: a width of 3 moves each edge
    // 1.5 pixels in.
    const qreal half = width / 2.0;
    const QRectF line = QRectF(rect).adjusted(half, half, -half, -half);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(line);
    QPen dashes(QColor(0, 0, 0), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // The pattern counts in line widths.
    dashes.setDashPattern({static_cast<qreal>(dash), static_cast<qreal>(dash)});
    painter.setPen(dashes);
    painter.drawRect(line);
}

}  // namespace tpb::qt
