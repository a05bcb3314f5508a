// Rounding and the screen's pixel grid.
//
// Every length in the program is in twips (1/1440 inch). Widgets can only
// hold whole pixels, so a length written into a key or window rectangle
// reads back as the nearest whole number of pixels times the pixel size.
#pragma once

#include <cmath>
#include <cstdint>

namespace tpb {

// Rounds to the nearest whole number; an exact half goes to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// A length rounded half to even to whole twips, as the size presets hold it.
inline std::int32_t Whole(double twips) { return static_cast<std::int32_t>(RoundHalfEven(twips)); }

// Drops the fraction (toward zero). Named so that code that truncates says so.
inline double DropFraction(double value) { return std::trunc(value); }

// The size of one screen pixel in twips. It comes from the screen at start-up
// (15 x 15 at 96 dots per inch); tests set other sizes to catch a hidden 15.
struct PixelSize {
    double x = 15.0;
    double y = 15.0;
};

// The pixel size in force for the whole program.
const PixelSize& ScreenPixel();
void SetScreenPixel(PixelSize size);

// Snaps a horizontal or vertical length in twips to the pixel grid.
float SnapX(double twips);
float SnapY(double twips);

// Converts between twips and whole pixels of the screen.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
inline double PixelsToTwipsX(double pixels) { return pixels * ScreenPixel().x; }
inline double PixelsToTwipsY(double pixels) { return pixels * ScreenPixel().y; }

}  // namespace tpb
