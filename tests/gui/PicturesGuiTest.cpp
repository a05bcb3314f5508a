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
#include "support/BmpFiles.h"

namespace tpb {
namespace {

// A red GIF of 60 x 39 pixels.
const QByteArray RedGif = QByteArray::fromHex(
    "4749463839613c002700f00000ff000000000021f90400000000002c000000003c002700000231848fa9cbed0fa39cb4da8bb3"
    "debcfb0f86e24896e689a6eacab6ee0bc7f24cd7f68de7facef7fe0f0c0a87c4a2f1282c00003b");

// The header of a 24-bit BMP that claims the given size, without its pixels.
QByteArray BmpHeader(qint32 width, qint32 height, quint16 bits = 24, int size = 54) {
    QByteArray h(size, '\0');
    // Writes v as four little-endian bytes, lowest first: put32(18, 60) puts 3C 00 00 00 at
    // offsets 18 to 21, and -5 comes out as FB FF FF FF through the shift and mask.
    auto put32 = [&](int at, qint32 v) {
        for (int i = 0; i < 4; ++i) h[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // The two signature bytes a BMP file starts with; every byte not written below stays zero.
    h[0] = 'B';
    h[1] = 'M';
    put32(2, 54);
    // Offset 10 is where the pixels are said to start, right after the 54-byte header, whatever
    // `size` is.
    put32(10, 54);
    // The 40 names the info header that follows, in which the width and height sit at offsets 18
    // and 22.
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    // One colour plane, and the bit count split over bytes 28 and 29 low byte first, so 0xFFFF
    // fills both.
    h[26] = 1;
    h[28] = static_cast<char>(bits & 0xFF);
    h[29] = static_cast<char>(bits >> 8);
    return h;
}

// Fails the running test and writes nothing when the file cannot be opened; the QFile closes, and
// so flushes, when it leaves scope.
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
    // Each key is asked for in both sizes; a zero width in the core's table means no picture of
    // that size, and the platform must then return an empty Picture.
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
            // Both images go to ARGB32 so that pixels are compared, not the format each was stored
            // in.
            const QImage png = QImage(file).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(png.isNull()) << file.toStdString();
            const auto* carried = dynamic_cast<const qt::QtPicture*>(p.get());
            ASSERT_NE(carried, nullptr) << k;
            EXPECT_EQ(carried->Image().convertToFormat(QImage::Format_ARGB32), png) << file.toStdString();
            ++pictures;
        }
    }
    // Counts only the key and size pairs that do have a picture.
    EXPECT_EQ(pictures, 104);
}

TEST(PicturesGui, GifAndBmpFilesLoadAndScale) {
    QTemporaryDir dir;
    qt::QtPlatform platform;
    const QString gif = dir.filePath("K-A.gif");
    Write(gif, RedGif);
    // Qt itself writes the BMP from a solid red image of the GIF's size, so both loaders are
    // checked against the same picture.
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
    // Scaling 60 x 39 to 40 x 26 keeps the ratio, both near 1.54.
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
    // The link must count as the small cap of key 15, with the link's own path as its source, not
    // the target's.
    ASSERT_TRUE(QFile::link(dir.filePath("K-A.gif"), dir.filePath("K-B-s.gif")));
    // Neither an upper-case extension nor a folder named like a cap counts: the three found below
    // are K-A large, the small made from it, and K-B-s.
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
    // Each bool adds 0 or 1, so the sum is the number of found flags over all keys in both sizes.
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
    // The good file's bytes are read back so that the truncated cases can be cut from a real BMP,
    // at 30 and at 70 bytes.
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
    // Every case is written under its own name and must load as an empty Picture.
    for (const Case& c : cases) {
        Write(dir.filePath(c.name), c.bytes);
        EXPECT_FALSE(platform.LoadPicture(dir.filePath(c.name).toStdString())) << c.name;
    }
    // A folder and a path that does not exist must also give an empty Picture.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gif"));
    EXPECT_FALSE(platform.LoadPicture(dir.filePath("folder.gif").toStdString()));
    EXPECT_FALSE(platform.LoadPicture(dir.filePath("missing.gif").toStdString()));
}

// The BMP files the check takes load at the size it gives, decoded by Qt;
// those it refuses are refused before anything is decoded.
TEST(PicturesGui, BmpFilesLoadOnlyWhenEveryPixelIsThere) {
    QTemporaryDir dir;
    qt::QtPlatform platform;
    // Each case brings its file bytes and, for those the check accepts, the size they must load
    // at.
    for (const test::BmpCase& c : test::BmpCases()) {
        const QString path = dir.filePath(QString::fromUtf8(c.name) + ".bmp");
        Write(path, QByteArray(c.file.data(), static_cast<qsizetype>(c.file.size())));
        const Picture picture = platform.LoadPicture(path.toStdString());
        // A case without an expected size must be refused outright.
        if (!c.passes) {
            EXPECT_FALSE(picture) << c.name;
            continue;
        }
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->WidthPixels(), c.passes->width) << c.name;
        EXPECT_EQ(picture->HeightPixels(), c.passes->height) << c.name;
    }
}

}  // namespace
}  // namespace tpb
