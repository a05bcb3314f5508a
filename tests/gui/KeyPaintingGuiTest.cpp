// How a key of the layout draws its face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

// The columns that hold the caption's ink: near-black pixels, which the
// key's bevel (white, grey, dark grey) never has.
std::pair<int, int> InkColumns(const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 120) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

QImage Render(test::Gui& gui, KeyIndex k, float width) {
    LayoutKey& key = gui.program.doc.keys[static_cast<std::size_t>(k)];
    key.Move(key.Left(), key.Top(), width, key.Height());
    QWidget* widget = gui.skin.KeyWidget(k);
    widget->clearFocus();  // the focus mark is drawn in black too
    QApplication::processEvents();
    return widget->grab().toImage();
}

// A key at its smallest width is exactly as wide as its caption: the
// caption must show whole, as it does on a wider key.
TEST(KeyPaintingGui, ACaptionAsWideAsItsKeyShowsWhole) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    int captioned = 0;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = gui.program.doc.keys[static_cast<std::size_t>(k)];
        if (key.Caption().empty()) continue;
        ++captioned;
        if (k < CheckBoxCount) gui.program.main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
        const float narrow = static_cast<float>(gui.program.designer.GetKeyMinWidth(k));
        const QImage wide = Render(gui, k, narrow + static_cast<float>(PixelsToTwipsX(6)));
        const QImage tight = Render(gui, k, narrow);
        const auto [wideLeft, wideRight] = InkColumns(wide);
        const auto [tightLeft, tightRight] = InkColumns(tight);
        ASSERT_GE(wideRight, wideLeft) << key.Caption();
        // A caption drawn a fraction of a pixel off the grid may smear over
        // one more column, never fewer.
        EXPECT_GE(tightRight - tightLeft, wideRight - wideLeft) << key.Caption() << " at " << tight.width() << " px";
    }
    EXPECT_GT(captioned, 10);
}

}  // namespace
}  // namespace tpb
