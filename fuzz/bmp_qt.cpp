// Fuzzes the check of BMP files against Qt's own decoder: whatever the
// check takes, Qt decodes to the size the check gave, writes every pixel
// and uses only colours of the picture's table. Each file is decoded twice,
// with different bytes after it and into images filled with different
// values beforehand: a pixel Qt leaves unwritten, or one it draws from what
// follows the picture, makes the two differ. A file Qt refuses either way
// is shown as unreadable, and passes.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "keycaps/BmpCheck.h"
#include "keycaps/UserKeyCaps.h"

namespace {

// Qt's picture of the file followed by `junk`, read into an image of the
// format Qt chooses filled with `fill` beforehand.
QImage Decode(const QByteArray& file, char junk, uint fill) {
    QByteArray bytes = file + QByteArray(64, junk);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // A picture stored top down has its height negative in Qt's answer.
    QSize size = reader.size();
    size.setHeight(std::abs(size.height()));
    QImage image(size, reader.imageFormat());
    if (image.isNull()) return {};
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) {
        image.fill(fill & 1);
    } else {
        image.fill(fill);
    }
    if (!reader.read(&image)) return {};
    return image;
}

bool Indexed(const QImage& image) { return image.depth() <= 8; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tpb;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::optional<BmpSize> taken = CheckBmp(file, MaxUserCapSide);
    if (!taken) return 0;
    const QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    const QImage a = Decode(bytes, '\0', 0);
    const QImage b = Decode(bytes, '\xFF', 0xFFFFFFFF);
    // Qt may refuse a file the check takes (masks it does not like, say):
    // the program then shows the picture as unreadable, which is safe. What
    // it must not do is decide by the bytes after the file.
    FUZZ_CHECK(a.isNull() == b.isNull());
    if (a.isNull()) return 0;
    FUZZ_CHECK(a.width() == taken->width && a.height() == taken->height);
    FUZZ_CHECK(b.size() == a.size() && b.format() == a.format());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (Indexed(a)) {
                const int index = a.pixelIndex(x, y);
                if (index != b.pixelIndex(x, y) || index >= a.colorCount()) {
                    std::fprintf(stderr, "pixel (%d, %d): index %d and %d of %d colours\n", x, y, index,
                                 b.pixelIndex(x, y), static_cast<int>(a.colorCount()));
                    FUZZ_CHECK(!"an index unwritten or past the colour table");
                }
            } else if (a.pixel(x, y) != b.pixel(x, y)) {
                std::fprintf(stderr, "pixel (%d, %d): %08x and %08x\n", x, y, a.pixel(x, y), b.pixel(x, y));
                FUZZ_CHECK(!"a pixel unwritten");
            }
        }
    }
    return 0;
}
