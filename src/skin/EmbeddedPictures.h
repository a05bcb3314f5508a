// The built-in key-cap pictures and the window icon as pixels in the
// program's code; the build makes them from resources/keycaps and
// resources/icons with tools/embed-pictures.
#pragma once

namespace tpb::qt {

struct EmbeddedPicture {
    int width;
    int height;
    // QImage::Format_ARGB32_Premultiplied, else Format_ARGB32.
    bool premultiplied;
    // width * height pixels, row by row, as 0xAARRGGBB.
    const unsigned int* pixels;
};

// A picture kept as the bytes of a PNG file, decoded where it is used.
struct EmbeddedPng {
    // The size of the decoded picture in pixels.
    int width;
    int height;
    const unsigned char* bytes;
    unsigned int size;
};

// The picture of a check-box slot, large or small; nullptr where the build
// has none.
const EmbeddedPicture* EmbeddedKeyCap(int slot, bool large);

// The same picture drawn at twice the size, for screens at 200 %; nullptr
// where the build has none.
const EmbeddedPng* EmbeddedKeyCapDouble(int slot, bool large);

// The window icon's picture of the given size in pixels; nullptr where the
// build has none.
const EmbeddedPicture* EmbeddedIcon(int size);

// The window icon as SVG text, for the sizes that have no picture; nullptr
// where the build has none.
const char* EmbeddedIconSvg();

}  // namespace tpb::qt
