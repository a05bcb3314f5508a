/*
 * Keeps the one pixel size the whole program converts with and turns twips into whole pixels, or
 * snaps them onto the pixel grid; after SetScreenPixel every later conversion uses the new size.
 */
#include "platform/Numbers.h"

namespace tpb {

namespace {
PixelSize g_pixel;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // An exact half goes to whichever of floor and floor + 1 is even: 2.5 has floor 2, even, so 2;
    // -2.5 has floor -3, odd, so -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

const PixelSize& ScreenPixel() { return g_pixel; }

void SetScreenPixel(PixelSize size) {
    // Each axis is set on its own; zero, negative, infinite or NaN leaves that axis unchanged.
    if (size.x > 0 && std::isfinite(size.x)) g_pixel.x = size.x;
    if (size.y > 0 && std::isfinite(size.y)) g_pixel.y = size.y;
}

namespace {
// Whole pixels, held inside the range of int so that absurd lengths cannot
// overflow the conversion.
int ToPixels(double twips, double pixel) {
    const double pixels = RoundHalfEven(twips / pixel);
    if (!(pixels == pixels)) return 0;  // NaN
    if (pixels > 1.0e9) return 1000000000;
    if (pixels < -1.0e9) return -1000000000;
    return static_cast<int>(pixels);
}
}  // namespace

int TwipsToPixelsX(double twips) { return ToPixels(twips, g_pixel.x); }
int TwipsToPixelsY(double twips) { return ToPixels(twips, g_pixel.y); }

float SnapX(double twips) { return static_cast<float>(TwipsToPixelsX(twips) * g_pixel.x); }
float SnapY(double twips) { return static_cast<float>(TwipsToPixelsY(twips) * g_pixel.y); }

}  // namespace tpb
