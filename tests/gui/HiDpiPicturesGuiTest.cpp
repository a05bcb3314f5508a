// The built-in key-cap pictures on screens at 200 %: each has a picture of
// exactly twice its size, and keys and check boxes show it pixel for pixel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>

#include "gui/GuiFixture.h"
#include "keycaps/BuiltinPictureSizes.h"
#include "model/KeyCatalogue.h"
#include "skin/Desktop.h"
#include "skin/QtPlatform.h"

namespace tpb {
namespace {

QImage Plain(const QImage& image) {
    QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

// The doubled picture of every built-in picture, from the pictures the
// program carries: twice the width and height, for a device pixel ratio of
// 2, the pixels of its PNG file.
TEST(HiDpiPicturesGui, EveryBuiltinPictureHasOneOfTwiceItsSize) {
    qt::QtPlatform platform;
    int pictures = 0, redrawn = 0;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        for (bool large : {true, false}) {
            if (BuiltinPicture(k, large).width == 0) continue;
            const Picture p = platform.BuiltinPicture(k, large);
            const auto* picture = dynamic_cast<const qt::QtPicture*>(p.get());
            ASSERT_NE(picture, nullptr) << k;
            const QImage doubled = picture->DoubleImage();
            ASSERT_FALSE(doubled.isNull()) << k << (large ? " large" : " small");
            EXPECT_EQ(doubled.size(), picture->Image().size() * 2) << k;
            EXPECT_EQ(doubled.devicePixelRatio(), 2.0) << k;
            const QString file = QString(TPB_KEYCAP_FOLDER "/%1@2x/%2.png").arg(large ? "large" : "small").arg(k);
            const QImage png(file);
            ASSERT_FALSE(png.isNull()) << file.toStdString();
            EXPECT_EQ(Plain(doubled), Plain(png)) << file.toStdString();
            // Drawn again on the finer grid, not the same pixels enlarged:
            // every large picture with text, a slanted or a round edge.
            if (large && Plain(doubled) != Plain(picture->Image().scaled(doubled.size()))) ++redrawn;
            ++pictures;
        }
    }
    EXPECT_EQ(pictures, 104);
    EXPECT_GE(redrawn, 46);
}

// Where `part` lies in `image` pixel for pixel; (-1, -1) where it does not.
QPoint Find(const QImage& image, const QImage& part) {
    for (int y = 0; y + part.height() <= image.height(); ++y) {
        for (int x = 0; x + part.width() <= image.width(); ++x) {
            if (image.copy(x, y, part.width(), part.height()) == part) return {x, y};
        }
    }
    return {-1, -1};
}

// A picture as it looks on a key of the colour.
QImage OnColour(const QImage& picture, const QColor& colour) {
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(colour);
    QImage plain = picture;
    plain.setDevicePixelRatio(1);
    QPainter(&result).drawImage(0, 0, plain);
    return result;
}

// A key drawn for a device pixel ratio of 2 shows the doubled picture pixel
// for pixel; at 1 it shows the picture itself.
TEST(HiDpiPicturesGui, KeysShowTheDoubledPictureAtTwiceTheScale) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    int keys = 0;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (BuiltinPicture(k, true).width == 0) continue;
        gui.program.main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
        QApplication::processEvents();
        const LayoutKey& key = gui.program.doc.keys[static_cast<std::size_t>(k)];
        const auto* picture = dynamic_cast<const qt::QtPicture*>(key.Image().get());
        if (picture == nullptr) continue;
        QWidget* widget = gui.skin.KeyWidget(k);
        widget->clearFocus();
        for (int scale : {1, 2}) {
            QImage drawn(widget->size() * scale, QImage::Format_RGB32);
            drawn.setDevicePixelRatio(scale);
            drawn.fill(Qt::white);
            widget->render(&drawn);
            drawn.setDevicePixelRatio(1);
            const QImage expected =
                OnColour(scale == 2 ? picture->DoubleImage() : picture->Image(), qt::ToQColor(key.BackColor()));
            EXPECT_NE(Find(drawn, expected), QPoint(-1, -1)) << "key " << k << " at scale " << scale;
        }
        ++keys;
    }
    EXPECT_GT(keys, 40);
}

// A check box's picture: the doubled one at 200 %, the picture itself at
// 100 % and 150 %, where it was before there were doubled pictures.
TEST(HiDpiPicturesGui, CheckBoxesTakeTheDoubledPictureAtTwiceTheScale) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    int boxes = 0;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        const auto* picture =
            dynamic_cast<const qt::QtPicture*>(gui.program.main.chkKey[static_cast<std::size_t>(k)].Image().get());
        if (picture == nullptr || picture->DoubleImage().isNull()) continue;
        const auto* button = qobject_cast<QAbstractButton*>(gui.skin.CheckBoxWidget(k));
        ASSERT_NE(button, nullptr) << k;
        const QIcon icon = button->icon();
        EXPECT_EQ(Plain(icon.pixmap(button->iconSize(), 2.0).toImage()), Plain(picture->DoubleImage())) << k;
        EXPECT_EQ(Plain(icon.pixmap(button->iconSize(), 1.0).toImage()), Plain(picture->Image())) << k;
        const QIcon single(QPixmap::fromImage(picture->Image()));
        EXPECT_EQ(Plain(icon.pixmap(button->iconSize(), 1.5).toImage()),
                  Plain(single.pixmap(button->iconSize(), 1.5).toImage()))
            << k;
        ++boxes;
    }
    EXPECT_GT(boxes, 40);
}

// How far two pictures of the same size are apart: the mean difference of
// their channels, alpha included, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = Plain(a), y = Plain(b);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

// The window icon's sizes without a picture come from its SVG, which is the
// drawing of the icon theme's pictures; the sizes with one stay exact.
TEST(HiDpiPicturesGui, TheWindowIconDrawsItsSvgWhereItHasNoPicture) {
    qt::SetApplicationIdentity();
    const QIcon icon = QApplication::windowIcon();
    const auto theme = [](int size) {
        return QImage(QString(TPB_ICON_FOLDER "/%1x%1/apps/tpbdesigner.png").arg(size));
    };
    // A title bar's 32 at 200 % is the picture of 64, pixel for pixel.
    const QPixmap exact = icon.pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(exact.size(), QSize(64, 64));
    EXPECT_EQ(Plain(exact.toImage()), Plain(theme(64)));
    for (int size : {128, 256}) {
        const QPixmap drawn = icon.pixmap(QSize(size, size), 1.0);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        EXPECT_LT(MeanDifference(drawn.toImage(), theme(size)), 0.5) << size;
    }
    // 48 at 200 %: 96 pixels, drawn at that size.
    const QPixmap large = icon.pixmap(QSize(48, 48), 2.0);
    EXPECT_EQ(large.size(), QSize(96, 96));
    EXPECT_EQ(large.devicePixelRatio(), 2.0);
    const QImage scaled = theme(256).scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(large.toImage(), scaled), 2.0);
}

}  // namespace
}  // namespace tpb
