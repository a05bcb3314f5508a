#pragma once

#include <QRect>

class QPainter;

namespace tpb::qt {

// A line of alternating black and white dashes along the inside of the
// rectangle, `width` pixels wide, each dash `dash` widths long: it shows on
// every colour, light or dark, so that what it marks never rests on a colour
// alone.
void DrawDashedOutline(QPainter& painter, const QRect& rect, int width, int dash);

}  // namespace tpb::qt
