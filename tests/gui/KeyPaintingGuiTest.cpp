// How a key of the layout draws its face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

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

// A key's face is drawn once for each look it has and copied after that:
// every change of its look shows at once, and a look it had before shows
// again exactly as it was.
TEST(KeyPaintingGui, EveryChangeOfAKeysLookShowsAndGoesAgain) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    // A captioned key and one with a picture.
    KeyIndex captioned = -1, pictured = -1;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        const LayoutKey& key = gui.program.doc.keys[static_cast<std::size_t>(k)];
        if (captioned < 0 && !key.Caption().empty()) captioned = k;
        if (pictured < 0 && key.Image()) pictured = k;
    }
    ASSERT_GE(captioned, 0);
    ASSERT_GE(pictured, 0);
    for (KeyIndex k : {captioned, pictured}) gui.program.main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
    QApplication::setActiveWindow(gui.skin.DesignerWindow());
    LayoutKey& key = gui.program.doc.keys[static_cast<std::size_t>(captioned)];
    LayoutKey& withPicture = gui.program.doc.keys[static_cast<std::size_t>(pictured)];
    QWidget* widget = gui.skin.KeyWidget(captioned);
    const auto look = [&](QWidget* w) {
        QApplication::processEvents();
        return w->grab().toImage();
    };
    widget->clearFocus();
    const QImage plain = look(widget);
    const Color colour = key.BackColor();
    const FontSpec font = key.Font();
    const std::string caption = key.Caption();
    const float height = key.Height();
    struct Change {
        const char* what;
        std::function<void()> apply, undo;
    };
    const Change changes[] = {
        {"selected", [&] { key.SetBackColor(Colors::Selected); }, [&] { key.SetBackColor(colour); }},
        {"template", [&] { key.SetBackColor(Colors::Template); }, [&] { key.SetBackColor(colour); }},
        {"critical", [&] { key.SetBackColor(Colors::Critical); }, [&] { key.SetBackColor(colour); }},
        {"caption", [&] { key.SetCaption(caption + "W"); }, [&] { key.SetCaption(caption); }},
        {"bold", [&] { key.SetFontBold(!font.bold); }, [&] { key.SetFont(font); }},
        {"font size", [&] { key.SetFontSize(font.size + 6); }, [&] { key.SetFont(font); }},
        {"height", [&] { key.SetHeight(height + static_cast<float>(PixelsToTwipsY(3))); },
         [&] { key.SetHeight(height); }},
        {"focus", [&] { widget->setFocus(); }, [&] { widget->clearFocus(); }},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_NE(look(widget), plain) << change.what;
        change.undo();
        EXPECT_EQ(look(widget), plain) << change.what;
    }
    // The picture: none, then the key's own again.
    QWidget* pictureWidget = gui.skin.KeyWidget(pictured);
    pictureWidget->clearFocus();
    const QImage withOwnPicture = look(pictureWidget);
    const Picture picture = withPicture.Image();
    withPicture.SetPicture(Picture{});
    EXPECT_NE(look(pictureWidget), withOwnPicture);
    withPicture.SetPicture(picture);
    EXPECT_EQ(look(pictureWidget), withOwnPicture);
}

}  // namespace
}  // namespace tpb
