// BMP files made by hand, for the check of BMP files and for the platform
// that loads them: every header form, and files whose pixels cannot all be
// there, each with what the check answers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "keycaps/BmpCheck.h"

namespace tpb::test {

// A BMP file: the file header, a header of `headerSize` bytes (12 for the
// oldest form), the colour masks or table, and the pixels. The size of
// run-length data is stated in the header.
inline std::string MakeBmp(int headerSize, std::int32_t width, std::int32_t height, std::uint16_t bits,
                           std::uint32_t compression, const std::string& tables, const std::string& pixels) {
    std::string h(static_cast<std::size_t>(14 + headerSize), '\0');
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        h[at] = static_cast<char>(v & 0xFF);
        h[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    const auto offset = static_cast<std::uint32_t>(14 + headerSize + static_cast<int>(tables.size()));
    h[0] = 'B';
    h[1] = 'M';
    put32(2, offset + static_cast<std::uint32_t>(pixels.size()));
    put32(10, offset);
    put32(14, static_cast<std::uint32_t>(headerSize));
    if (headerSize == 12) {
        put16(18, static_cast<std::uint32_t>(width));
        put16(20, static_cast<std::uint32_t>(height));
        put16(22, 1);
        put16(24, bits);
    } else {
        put32(18, static_cast<std::uint32_t>(width));
        put32(22, static_cast<std::uint32_t>(height));
        put16(26, 1);
        put16(28, bits);
        put32(30, compression);
        if (compression == 1 || compression == 2) put32(34, static_cast<std::uint32_t>(pixels.size()));
    }
    return h + tables + pixels;
}

// The file with the header's count of colours used (a 40-byte or larger
// header), or the size it gives its run-length data, changed.
inline std::string WithField(std::string file, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return file;
}
constexpr std::size_t ColoursUsedField = 46, DataSizeField = 34;

inline std::string Bytes(std::initializer_list<int> values) {
    std::string b;
    for (int v : values) b.push_back(static_cast<char>(v));
    return b;
}

struct BmpCase {
    const char* name;
    std::string file;
    std::optional<BmpSize> passes;  // nothing: refused
};

// Files of every header form that hold their whole picture, with its size,
// and files refused, each for a reason of its own. Every file the check
// takes, Qt decodes whole at that size.
inline std::vector<BmpCase> BmpCases() {
    const std::string palette8(256 * 4, '\x40'), palette4(16 * 4, '\x40'), corePalette8(256 * 3, '\x40');
    const std::string palette4Used(4 * 4, '\x40');
    const std::string masks16 = Bytes({0x00, 0x7C, 0, 0, 0xE0, 0x03, 0, 0, 0x1F, 0, 0, 0});
    return {
        {"12-byte header, 24 bits", MakeBmp(12, 3, 2, 24, 0, {}, std::string(24, '\x7F')), BmpSize{3, 2}},
        {"12-byte header, 8 bits", MakeBmp(12, 2, 2, 8, 0, corePalette8, std::string(8, '\1')), BmpSize{2, 2}},
        {"40-byte header, 24 bits", MakeBmp(40, 3, 2, 24, 0, {}, std::string(24, '\x7F')), BmpSize{3, 2}},
        {"40-byte header, top-down", MakeBmp(40, 3, -2, 24, 0, {}, std::string(24, '\x7F')), BmpSize{3, 2}},
        {"run-length, 8 bits", MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), BmpSize{2, 2}},
        {"run-length, 8 bits, pixels as they are", MakeBmp(40, 3, 1, 8, 1, palette8, Bytes({0, 3, 1, 2, 3, 0, 0, 1})),
         BmpSize{3, 1}},
        {"run-length, 4 bits", MakeBmp(40, 3, 2, 4, 2, palette4, Bytes({3, 0x11, 0, 0, 3, 0x11, 0, 1})), BmpSize{3, 2}},
        {"colour masks, 16 bits", MakeBmp(40, 2, 2, 16, 3, masks16, std::string(8, '\x7F')), BmpSize{2, 2}},
        {"108-byte header, 32 bits", MakeBmp(108, 2, 2, 32, 0, {}, std::string(16, '\x7F')), BmpSize{2, 2}},
        {"124-byte header, 32 bits", MakeBmp(124, 2, 2, 32, 0, {}, std::string(16, '\x7F')), BmpSize{2, 2}},

        // 42 bytes that promise 2000 x 2000 pixels of 32 bits.
        {"12-byte header, cut short", MakeBmp(12, 2000, 2000, 32, 0, {}, std::string(16, '\0')), {}},
        {"12-byte header, a row missing", MakeBmp(12, 3, 2, 24, 0, {}, std::string(12, '\x7F')), {}},
        {"12-byte header, colour table cut short", MakeBmp(12, 2, 2, 8, 0, std::string(200 * 3, '\x40'), {}), {}},
        {"108-byte header, a row missing", MakeBmp(108, 2, 2, 32, 0, {}, std::string(8, '\x7F')), {}},
        {"colour masks missing", MakeBmp(40, 2, 2, 16, 3, {}, std::string(8, '\x7F')), {}},
        {"run-length, a row missing", MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0})), {}},
        // Whatever follows would be read as codes.
        {"run-length, no end after the last row", MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1})), {}},
        {"run-length, ended at once", MakeBmp(40, 2000, 2000, 8, 1, palette8, Bytes({0, 1})), {}},
        {"run-length, a jump", MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({0, 2, 0, 1, 2, 1, 0, 1})), {}},
        {"run-length, a row ended early", MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({1, 1, 0, 0, 2, 1, 0, 1})), {}},
        {"run-length, the last row ended early by the end of the picture",
         MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 1, 1, 0, 1})),
         {}},
        {"run-length, the last row cut short by the end of the data",
         MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 1, 1})),
         {}},
        {"run-length, pixels cut short", MakeBmp(40, 5, 1, 8, 1, palette8, Bytes({0, 5, 1, 2})), {}},
        {"run-length, stored top-down", MakeBmp(40, 2, -2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), {}},
        {"run-length of 16 bits", MakeBmp(40, 2, 2, 16, 1, {}, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), {}},
        // Qt reads run-length data to the end of the picture, whatever the
        // header says its size is.
        {"run-length, its size said too small",
         WithField(MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), DataSizeField, 2),
         BmpSize{2, 2}},
        {"run-length, its size said too large",
         WithField(MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), DataSizeField, 9),
         BmpSize{2, 2}},
        {"8 bits, indices within the colours used",
         WithField(MakeBmp(40, 4, 1, 8, 0, palette4Used, Bytes({1, 3, 2, 0})), ColoursUsedField, 4), BmpSize{4, 1}},
        // Qt cuts a run of pixels as they are at the end of the first row and
        // reads the rest of it as codes ("end of the picture" here): the top
        // row is never drawn.
        {"run-length, pixels as they are past their row",
         MakeBmp(40, 4, 2, 8, 1, palette8, Bytes({0, 6, 1, 1, 1, 1, 0, 1, 0, 0, 4, 1, 0, 1})),
         {}},
        // Past the first row, Qt runs on into the row drawn before.
        {"run-length, a run past its row", MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 3, 1, 0, 1})), {}},
        {"run-length, 4 bits, a run past its row",
         MakeBmp(40, 3, 1, 4, 2, palette4, Bytes({0, 5, 0x11, 0x11, 0x10, 0, 0, 1})),
         {}},
        // Qt shows an index past the colour table as 0.
        {"8 bits, an index past the colours used",
         WithField(MakeBmp(40, 4, 1, 8, 0, palette4Used, Bytes({1, 9, 2, 0})), ColoursUsedField, 4),
         {}},
        {"1 bit, an index past the one colour used",
         WithField(MakeBmp(40, 9, 1, 1, 0, std::string(4, '\x40'), Bytes({0, 0x80, 0, 0})), ColoursUsedField, 1),
         {}},
        {"run-length, an index past the colours used",
         WithField(MakeBmp(40, 2, 1, 8, 1, palette4Used, Bytes({2, 4, 0, 1})), ColoursUsedField, 4),
         {}},
        {"run-length, 4 bits, an index past the colours used",
         WithField(MakeBmp(40, 2, 1, 4, 2, std::string(8, '\x40'), Bytes({2, 0x12, 0, 1})), ColoursUsedField, 2),
         {}},
        {"JPEG inside", MakeBmp(40, 2, 2, 24, 4, {}, std::string(16, '\xFF')), {}},
        {"a header of 20 bytes", MakeBmp(20, 2, 2, 24, 0, {}, std::string(16, '\x7F')), {}},
    };
}

}  // namespace tpb::test
