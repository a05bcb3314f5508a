// Whether a BMP file holds the whole picture its headers describe.
//
// A BMP file may be cut short, or its header may promise far more pixels
// than the file holds; a decoder fills what is missing with black, so a few
// bytes can become a picture of megabytes. The check reads the headers of
// every form a BMP file can have (the 12-byte header of the oldest files,
// and the 40, 52, 56, 64, 108 and 124-byte ones), the colour masks and the
// colour table, and then makes sure the pixels are there: every row of
// uncompressed data, and every pixel of run-length data, whose codes are
// walked to the end of the picture.
#pragma once

#include <optional>
#include <string_view>

namespace tpb {

struct BmpSize {
    int width = 0;
    int height = 0;
};

// The picture's size when `file` (the whole file) holds every pixel of it,
// and neither side is longer than maxSide; nothing otherwise.
std::optional<BmpSize> CheckBmp(std::string_view file, int maxSide);

}  // namespace tpb
