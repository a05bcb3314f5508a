#include "keycaps/BmpCheck.h"

#include <algorithm>
#include <cstdint>

namespace tpb {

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

// The pixel indices of one row of a picture of 8 bits or fewer, stored as
// it is: all below `colours`.
bool RowIndicesKnown(std::string_view row, std::int64_t width, std::uint32_t bits, std::uint64_t colours) {
    const std::uint32_t mask = (1U << bits) - 1;
    for (std::int64_t x = 0; x < width; ++x) {
        const std::uint64_t bit = static_cast<std::uint64_t>(x) * bits;
        const unsigned byte = static_cast<unsigned char>(row[bit / 8]);
        if (((byte >> (8 - bits - bit % 8)) & mask) >= colours) return false;
    }
    return true;
}

// Run-length data walked code by code. Qt reads it to the end of the
// picture whatever the header says its size is, cuts a run at the end of
// the first row only (later rows run on into the row drawn before), reads
// what stays of a cut run of pixels as codes, and leaves out what a jump or
// an early end skips: so a picture is taken only when every row is filled
// by runs that end within it, nothing is skipped, the data says where it
// ends, and every pixel's index lies within the colour table (Qt shows any
// other as 0).
class RunLengthWalk {
public:
    RunLengthWalk(std::int64_t width, std::int64_t rows, bool fourBits, std::uint64_t colours)
        : width_(width), rows_(rows), fourBits_(fourBits), colours_(colours) {}

    bool Complete(std::string_view data) {
        std::size_t i = 0;
        while (y_ < rows_ && i + 2 <= data.size()) {
            const unsigned count = static_cast<unsigned char>(data[i]);
            const unsigned code = static_cast<unsigned char>(data[i + 1]);
            i += 2;
            if (count > 0) {
                // A run of one index, or in four bits of two taking turns.
                const unsigned indices[2] = {fourBits_ ? code >> 4 : code, fourBits_ ? code & 15 : code};
                if (!Pixels(count) || indices[0] >= colours_ || (count > 1 && indices[1] >= colours_)) return false;
            } else if (code == 0) {
                // End of line: the row must be full.
                if (x_ < width_) return false;
                x_ = 0;
                ++y_;
            } else if (code == 1) {
                // End of the picture: it must be complete.
                return y_ == rows_ - 1 && x_ == width_;
            } else if (code == 2) {
                // A jump leaves pixels out.
                return false;
            } else {
                // Pixels as they are, padded to an even number of bytes.
                const std::size_t bytes = fourBits_ ? (code + 1) / 2 : code;
                if (i + bytes > data.size() || !Pixels(code) ||
                    !RowIndicesKnown(data.substr(i, bytes), code, fourBits_ ? 4 : 8, colours_)) {
                    return false;
                }
                i += bytes + bytes % 2;
            }
        }
        // Data that runs out before its end leaves what follows it (in
        // memory or in a file with more after the picture) to be read as
        // codes.
        return y_ >= rows_;
    }

private:
    // Takes `count` pixels of the row; none may lie past its end.
    bool Pixels(unsigned count) {
        if (count > width_ - x_) return false;
        x_ += count;
        return true;
    }

    std::int64_t width_, rows_;
    bool fourBits_;
    std::uint64_t colours_;
    std::int64_t x_ = 0, y_ = 0;
};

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
    std::uint32_t planes = 0, bits = 0, compression = Plain, coloursUsed = 0;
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
    const std::uint64_t colours = bits > 8 ? 0 : coloursUsed != 0 ? coloursUsed : std::uint64_t{1} << bits;
    if (bits <= 8) {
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
        if (bits <= 8 && colours < (1U << bits)) {
            for (std::uint64_t row = 0; row < static_cast<std::uint64_t>(rows); ++row) {
                if (!RowIndicesKnown(file.substr(dataStart + row * rowBytes, rowBytes), width, bits, colours)) {
                    return std::nullopt;
                }
            }
        }
    } else {
        // Run-length pictures are stored bottom-up; the size of their data
        // that the header gives is not what Qt reads.
        if (height < 0) return std::nullopt;
        RunLengthWalk walk(width, rows, compression == RunLength4, colours);
        if (!walk.Complete(file.substr(dataStart))) return std::nullopt;
    }
    return BmpSize{static_cast<int>(width), static_cast<int>(rows)};
}

}  // namespace tpb
