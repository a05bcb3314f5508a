// Built-in pictures and user key-cap files as the real platform loads them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <limits>

#include "gui/GuiFixture.h"
#include "keycaps/BuiltinPictureSizes.h"
#include "model/KeyCatalogue.h"
#include "skin/QtPlatform.h"

namespace tpb {
namespace {

// A red GIF of 60 x 39 pixels.
const QByteArray RedGif = QByteArray::fromHex(
    "4749463839613c002700f00000ff000000000021f90400000000002c000000003c002700000231848fa9cbed0fa39cb4da8bb3"
    "debcfb0f86e24896e689a6eacab6ee0bc7f24cd7f68de7facef7fe0f0c0a87c4a2f1282c00003b");

// The header of a 24-bit BMP that claims the given size, without its pixels.
QByteArray BmpHeader(qint32 width, qint32 height, quint16 bits = 24, int size = 54) {
    QByteArray h(size, '\0');
    auto put32 = [&](int at, qint32 v) {
        for (int i = 0; i < 4; ++i) h[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    h[0] = 'B';
    h[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    h[26] = 1;
    h[28] = static_cast<char>(bits & 0xFF);
    h[29] = static_cast<char>(bits >> 8);
    return h;
}

// A BMP file made by hand: the file header, a header of `headerSize` bytes
// (12 for the oldest form), the colour masks or table, and the pixels. The
// size of run-length data is stated in the header.
QByteArray MakeBmp(int headerSize, qint32 width, qint32 height, quint16 bits, quint32 compression,
                   const QByteArray& tables, const QByteArray& pixels) {
    QByteArray h(14 + headerSize, '\0');
    auto put16 = [&](int at, quint32 v) {
        h[at] = static_cast<char>(v & 0xFF);
        h[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](int at, quint32 v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    const int offset = 14 + headerSize + static_cast<int>(tables.size());
    h[0] = 'B';
    h[1] = 'M';
    put32(2, static_cast<quint32>(offset + pixels.size()));
    put32(10, static_cast<quint32>(offset));
    put32(14, static_cast<quint32>(headerSize));
    if (headerSize == 12) {
        put16(18, static_cast<quint32>(width));
        put16(20, static_cast<quint32>(height));
        put16(22, 1);
        put16(24, bits);
    } else {
        put32(18, static_cast<quint32>(width));
        put32(22, static_cast<quint32>(height));
        put16(26, 1);
        put16(28, bits);
        put32(30, compression);
        if (compression == 1 || compression == 2) put32(34, static_cast<quint32>(pixels.size()));
    }
    return h + tables + pixels;
}

// The file with the header's count of colours used (a 40-byte or larger
// header), or the size it gives its run-length data, changed.
QByteArray WithField(QByteArray file, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return file;
}
constexpr int ColoursUsedField = 46, DataSizeField = 34;

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The pictures the program carries are those of the PNG files, pixel for
// pixel, at the sizes the core knows.
TEST(PicturesGui, BuiltinPicturesHaveTheSizesTheCoreKnows) {
    qt::QtPlatform platform;
    int pictures = 0;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        for (bool large : {true, false}) {
            const BuiltinPictureSize size = BuiltinPicture(k, large);
            Picture p = platform.BuiltinPicture(k, large);
            if (size.width == 0) {
                EXPECT_FALSE(p) << k;
                continue;
            }
            ASSERT_TRUE(p) << k;
            EXPECT_EQ(p->WidthPixels(), size.width) << k;
            EXPECT_EQ(p->HeightPixels(), size.height) << k;
            const QString file = QString(TPB_KEYCAP_FOLDER "/%1/%2.png").arg(large ? "large" : "small").arg(k);
            const QImage png = QImage(file).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(png.isNull()) << file.toStdString();
            const auto* carried = dynamic_cast<const qt::QtPicture*>(p.get());
            ASSERT_NE(carried, nullptr) << k;
            EXPECT_EQ(carried->Image().convertToFormat(QImage::Format_ARGB32), png) << file.toStdString();
            ++pictures;
        }
    }
    EXPECT_EQ(pictures, 104);
}

TEST(PicturesGui, GifAndBmpFilesLoadAndScale) {
    QTemporaryDir dir;
    qt::QtPlatform platform;
    const QString gif = dir.filePath("K-A.gif");
    Write(gif, RedGif);
    QImage image(60, 39, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString bmp = dir.filePath("K-B.bmp");
    ASSERT_TRUE(image.save(bmp, "BMP"));

    Picture g = platform.LoadPicture(gif.toStdString());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->WidthPixels(), 60);
    EXPECT_EQ(g->HeightPixels(), 39);
    EXPECT_EQ(static_cast<const qt::QtPicture*>(g.get())->Image().pixelColor(5, 5), QColor(Qt::red));
    Picture b = platform.LoadPicture(bmp.toStdString());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->WidthPixels(), 60);
    EXPECT_EQ(b->HeightPixels(), 39);
    Picture small = platform.ScalePicture(b, 40, 26);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->WidthPixels(), 40);
    EXPECT_EQ(static_cast<const qt::QtPicture*>(small.get())->Image().size(), QSize(40, 26));
}

// Start-up finds the key caps in the program folder, a link as what it
// points to, and no other file.
TEST(PicturesGui, StartUpFindsTheUserKeyCapsOfTheProgramFolder) {
    QTemporaryDir dir;
    Write(dir.filePath("K-A.gif"), RedGif);
    ASSERT_TRUE(QFile::link(dir.filePath("K-A.gif"), dir.filePath("K-B-s.gif")));
    Write(dir.filePath("K-C.GIF"), RedGif);
    QDir(dir.path()).mkdir("K-D.gif");
    const std::string folder = dir.path().toStdString() + "/";
    test::Gui gui({}, folder);
    ASSERT_TRUE(gui.started);
    const FaceTable& faces = gui.program.faces;
    ASSERT_TRUE(faces.userLarge[14]);
    EXPECT_EQ(faces.userLarge[14]->Source(), folder + "K-A.gif");
    EXPECT_TRUE(faces.userSmallFound[14]);  // made from the large one
    EXPECT_FALSE(faces.userLargeFound[15]);
    ASSERT_TRUE(faces.userSmall[15]);
    EXPECT_EQ(faces.userSmall[15]->Source(), folder + "K-B-s.gif");
    EXPECT_FALSE(faces.userLargeFound[16]);
    EXPECT_FALSE(faces.userLargeFound[17]);
    int found = 0;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) found += faces.userLargeFound[k] + faces.userSmallFound[k];
    EXPECT_EQ(found, 3);
}

TEST(PicturesGui, BadFilesCountAsNotFound) {
    QTemporaryDir dir;
    qt::QtPlatform platform;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("good.bmp"), "BMP"));
    QFile good(dir.filePath("good.bmp"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = good.readAll();

    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty.bmp", QByteArray()},
        {"truncated.bmp", goodBytes.left(30)},
        {"truncated-pixels.bmp", goodBytes.left(70)},
        {"text.gif", QByteArray("this is not a picture\n")},
        {"corrupt.gif", QByteArray("GIF89a") + QByteArray(40, '\xff')},
        {"truncated.gif", RedGif.left(40)},
        {"huge.bmp", BmpHeader(30000, 30000)},
        {"negative.bmp", BmpHeader(-5, 7)},
        // Headers whose sizes would overflow any arithmetic done on them.
        {"K-D.bmp", BmpHeader(0x7fffffff, 0x7fffffff, 24, 70)},
        {"bits.bmp", BmpHeader(8, 8, 0xFFFF, 70)},
        {"min-height.bmp", BmpHeader(8, std::numeric_limits<qint32>::min(), 24, 70)},
        {"all-at-once.bmp", BmpHeader(0x7fffffff, std::numeric_limits<qint32>::min(), 0xFFFF, 70)},
        {"png-named.bmp", QByteArray::fromHex("89504e470d0a1a0a")},
    };
    for (const Case& c : cases) {
        Write(dir.filePath(c.name), c.bytes);
        EXPECT_FALSE(platform.LoadPicture(dir.filePath(c.name).toStdString())) << c.name;
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gif"));
    EXPECT_FALSE(platform.LoadPicture(dir.filePath("folder.gif").toStdString()));
    EXPECT_FALSE(platform.LoadPicture(dir.filePath("missing.gif").toStdString()));
}

// BMP files of every header form: those that hold their whole picture load
// at the size they state; those whose pixels cannot all be there are
// refused before anything is decoded.
TEST(PicturesGui, BmpFilesLoadOnlyWhenEveryPixelIsThere) {
    QTemporaryDir dir;
    qt::QtPlatform platform;
    const QByteArray palette8(256 * 4, '\x40'), palette4(16 * 4, '\x40'), corePalette8(256 * 3, '\x40');
    const QByteArray palette4Used(4 * 4, '\x40');
    const QByteArray masks16 = Bytes({0x00, 0x7C, 0, 0, 0xE0, 0x03, 0, 0, 0x1F, 0, 0, 0});
    struct Case {
        const char* name;
        QByteArray file;
        QSize loads;  // invalid: refused
    } cases[] = {
        {"12-byte header, 24 bits", MakeBmp(12, 3, 2, 24, 0, {}, QByteArray(24, '\x7F')), {3, 2}},
        {"12-byte header, 8 bits", MakeBmp(12, 2, 2, 8, 0, corePalette8, QByteArray(8, '\1')), {2, 2}},
        {"40-byte header, 24 bits", MakeBmp(40, 3, 2, 24, 0, {}, QByteArray(24, '\x7F')), {3, 2}},
        {"40-byte header, top-down", MakeBmp(40, 3, -2, 24, 0, {}, QByteArray(24, '\x7F')), {3, 2}},
        {"run-length, 8 bits", MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), {2, 2}},
        {"run-length, 8 bits, pixels as they are",
         MakeBmp(40, 3, 1, 8, 1, palette8, Bytes({0, 3, 1, 2, 3, 0, 0, 1})),
         {3, 1}},
        {"run-length, 4 bits", MakeBmp(40, 3, 2, 4, 2, palette4, Bytes({3, 0x11, 0, 0, 3, 0x11, 0, 1})), {3, 2}},
        {"colour masks, 16 bits", MakeBmp(40, 2, 2, 16, 3, masks16, QByteArray(8, '\x7F')), {2, 2}},
        {"108-byte header, 32 bits", MakeBmp(108, 2, 2, 32, 0, {}, QByteArray(16, '\x7F')), {2, 2}},
        {"124-byte header, 32 bits", MakeBmp(124, 2, 2, 32, 0, {}, QByteArray(16, '\x7F')), {2, 2}},

        // 42 bytes that promise 2000 x 2000 pixels of 32 bits.
        {"12-byte header, cut short", MakeBmp(12, 2000, 2000, 32, 0, {}, QByteArray(16, '\0')), {}},
        {"12-byte header, a row missing", MakeBmp(12, 3, 2, 24, 0, {}, QByteArray(12, '\x7F')), {}},
        {"12-byte header, colour table cut short", MakeBmp(12, 2, 2, 8, 0, QByteArray(200 * 3, '\x40'), {}), {}},
        {"108-byte header, a row missing", MakeBmp(108, 2, 2, 32, 0, {}, QByteArray(8, '\x7F')), {}},
        {"colour masks missing", MakeBmp(40, 2, 2, 16, 3, {}, QByteArray(8, '\x7F')), {}},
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
         {2, 2}},
        {"run-length, its size said too large",
         WithField(MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), DataSizeField, 9),
         {2, 2}},
        {"8 bits, indices within the colours used",
         WithField(MakeBmp(40, 4, 1, 8, 0, palette4Used, Bytes({1, 3, 2, 0})), ColoursUsedField, 4),
         {4, 1}},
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
         WithField(MakeBmp(40, 9, 1, 1, 0, QByteArray(4, '\x40'), Bytes({0, 0x80, 0, 0})), ColoursUsedField, 1),
         {}},
        {"run-length, an index past the colours used",
         WithField(MakeBmp(40, 2, 1, 8, 1, palette4Used, Bytes({2, 4, 0, 1})), ColoursUsedField, 4),
         {}},
        {"run-length, 4 bits, an index past the colours used",
         WithField(MakeBmp(40, 2, 1, 4, 2, QByteArray(8, '\x40'), Bytes({2, 0x12, 0, 1})), ColoursUsedField, 2),
         {}},
        {"JPEG inside", MakeBmp(40, 2, 2, 24, 4, {}, QByteArray(16, '\xFF')), {}},
        {"a header of 20 bytes", MakeBmp(20, 2, 2, 24, 0, {}, QByteArray(16, '\x7F')), {}},
    };
    // Run-length data larger than the file says it is.
    QByteArray tooLong = MakeBmp(40, 2, 2, 8, 1, palette8, Bytes({2, 1, 0, 0, 2, 1, 0, 1}));
    tooLong[34] = 9;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name) + ".bmp");
        Write(path, c.file);
        const Picture picture = platform.LoadPicture(path.toStdString());
        if (!c.loads.isValid()) {
            EXPECT_FALSE(picture) << c.name;
            continue;
        }
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->WidthPixels(), c.loads.width()) << c.name;
        EXPECT_EQ(picture->HeightPixels(), c.loads.height()) << c.name;
    }
}

}  // namespace
}  // namespace tpb
