#include "skin/BmpCheck.h"

#include <algorithm>
#include <cstdint>

namespace tpb::qt {

namespace {

constexpr std::uint64_t FileHeaderSize = 14;
// The forms of the header that follows the file header, by their size.
constexpr std::uint32_t CoreHeader = 12, InfoHeader = 40;
constexpr std::uint32_t HeaderSizes[] = {CoreHeader, InfoHeader, 52, 56, 64, 108, 124};

enum Compression : std::uint32_t { Plain = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3 };

std::uint32_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Whether run-length data gives every pixel of a picture of width x rows:
// each row filled by runs up to its end, nothing skipped by a jump or by an
// early end of line or of the picture, and no run cut short by the end of
// the data. A run past the end of its row is cut there, as decoders do.
bool RunLengthComplete(std::string_view data, std::int64_t width, std::int64_t rows, bool fourBits) {
    std::int64_t x = 0, y = 0;
    std::size_t i = 0;
    while (y < rows && i + 2 <= data.size()) {
        const unsigned count = static_cast<unsigned char>(data[i]);
        const unsigned code = static_cast<unsigned char>(data[i + 1]);
        i += 2;
        if (count > 0) {
            x = std::min(width, x + count);
            continue;
        }
        if (code == 0) {
            // End of line: the row must be full.
            if (x < width) return false;
            x = 0;
            ++y;
        } else if (code == 1) {
            // End of the picture: it must be complete.
            return y == rows - 1 && x >= width;
        } else if (code == 2) {
            // A jump leaves pixels out.
            return false;
        } else {
            // Pixels as they are, padded to an even number of bytes.
            const std::size_t bytes = fourBits ? (code + 1) / 2 : code;
            if (i + bytes > data.size()) return false;
            i += bytes + bytes % 2;
            x = std::min(width, x + code);
        }
    }
    return y >= rows || (y == rows - 1 && x >= width);
}

}  // namespace

std::optional<BmpSize> CheckBmp(std::string_view file, int maxSide) {
    const std::uint64_t size = file.size();
    if (size < FileHeaderSize + 4 || file.substr(0, 2) != "BM") return std::nullopt;
    const std::uint32_t headerSize = U32(file, 14);
    if (std::find(std::begin(HeaderSizes), std::end(HeaderSizes), headerSize) == std::end(HeaderSizes)) {
        return std::nullopt;
    }
    const std::uint64_t headerEnd = FileHeaderSize + headerSize;
    if (headerEnd > size) return std::nullopt;

    // The oldest header has 16-bit sizes and no compression.
    std::int64_t width = 0, height = 0;
    std::uint32_t planes = 0, bits = 0, compression = Plain, imageSize = 0, coloursUsed = 0;
    if (headerSize == CoreHeader) {
        width = static_cast<std::int16_t>(U16(file, 18));
        height = static_cast<std::int16_t>(U16(file, 20));
        planes = U16(file, 22);
        bits = U16(file, 24);
    } else {
        width = static_cast<std::int32_t>(U32(file, 18));
        height = static_cast<std::int32_t>(U32(file, 22));
        planes = U16(file, 26);
        bits = U16(file, 28);
        compression = U32(file, 30);
        imageSize = U32(file, 34);
        coloursUsed = U32(file, 46);
    }
    // Every size is checked before any arithmetic, so that a hostile header
    // cannot overflow it.
    const std::int64_t rows = height < 0 ? -height : height;
    if (planes != 1 || width <= 0 || width > maxSide || rows == 0 || rows > maxSide) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    const bool known = compression == Plain || (compression == RunLength8 && bits == 8) ||
                       (compression == RunLength4 && bits == 4) ||
                       (compression == BitFields && (bits == 16 || bits == 32));
    if (!known) return std::nullopt;

    // The colour masks that follow a 40-byte header (the larger headers hold
    // them), and the colour table of a picture of 8 bits or fewer.
    std::uint64_t tables = headerSize == InfoHeader && compression == BitFields ? 12 : 0;
    if (bits <= 8) {
        const std::uint64_t colours = coloursUsed != 0 ? coloursUsed : 1U << bits;
        if (colours > 256) return std::nullopt;
        tables += colours * (headerSize == CoreHeader ? 3 : 4);
    }
    // The pixels start where the file header says, but never inside the
    // tables.
    const std::uint64_t dataStart = std::max<std::uint64_t>(U32(file, 10), headerEnd + tables);
    if (dataStart > size) return std::nullopt;
    const std::uint64_t available = size - dataStart;

    if (compression == Plain || compression == BitFields) {
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
        if (rowBytes * static_cast<std::uint64_t>(rows) > available) return std::nullopt;
    } else {
        // Run-length pictures are stored bottom-up, and their data lies
        // within the file.
        if (height < 0 || imageSize > available) return std::nullopt;
        const std::string_view data = file.substr(dataStart, imageSize != 0 ? imageSize : available);
        if (!RunLengthComplete(data, width, rows, compression == RunLength4)) return std::nullopt;
    }
    return BmpSize{static_cast<int>(width), static_cast<int>(rows)};
}

}  // namespace tpb::qt
