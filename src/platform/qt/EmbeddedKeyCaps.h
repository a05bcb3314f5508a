// The built-in key-cap pictures as pixels in the program's code; the build
// makes them from resources/keycaps with tools/embed-pictures.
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

// The picture of a check-box slot, large or small; nullptr where the build
// has none.
const EmbeddedPicture* EmbeddedKeyCap(int slot, bool large);

}  // namespace tpb::qt
