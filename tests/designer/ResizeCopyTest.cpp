// The copy taken before a scaled resize while the design size is set by hand:
// what it keeps, and what putting it back restores.

#include "designer/ResizeCopy.h"

#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "support/KeyRect.h"

namespace tpb {
namespace {

using test::Rect;
using test::RectOf;

struct ResizeCopyTest : ::testing::Test {
    ResizeCopyTest() {
        SetScreenPixel({15, 15});
        doc.window.MoveWindow(600, 450, 9000, 4800);
        doc.surface.Move(0, 0, 8880, 4440);
    }
    LayoutKey& Show(KeyIndex k, const Rect& r, float fontSize) {
        LayoutKey& key = doc.keys[k];
        key.SetVisible(true);
        key.Move(r.left, r.top, r.width, r.height);
        key.SetFontSize(fontSize);
        return key;
    }
    LayoutDocument doc;
    ResizeCopy copy;
};

// Every key comes back: shown or hidden, its rectangle and its font size,
// which the copy holds in whole points (half to even). The surface gets its
// size back and keeps its place.
TEST_F(ResizeCopyTest, PutsTheSurfaceAndEveryKeyBack) {
    LayoutKey& shown = Show(45, {960, 240, 1500, 600}, 12);
    LayoutKey& fractional = Show(14, {2700, 240, 600, 600}, 10.5f);
    LayoutKey& hidden = doc.keys[100];
    const Rect hiddenRect = RectOf(hidden);
    const float hiddenFont = hidden.Font().size;
    copy.Take(doc);

    shown.Move(1920, 480, 3000, 1200);
    shown.SetFontSize(8);
    fractional.Move(5400, 480, 1200, 1200);
    fractional.SetFontSize(20);
    hidden.Move(0, 0, 300, 300);
    doc.surface.Move(150, 90, 4440, 2220);
    copy.RestoreSurfaceAndKeys(doc);

    EXPECT_EQ(RectOf(shown), (Rect{960, 240, 1500, 600}));
    EXPECT_EQ(shown.Font().size, 12);
    EXPECT_EQ(RectOf(fractional), (Rect{2700, 240, 600, 600}));
    EXPECT_EQ(fractional.Font().size, 10);
    EXPECT_EQ(RectOf(hidden), hiddenRect);
    EXPECT_EQ(hidden.Font().size, RoundHalfEven(hiddenFont));
    EXPECT_FALSE(hidden.Visible());
    EXPECT_EQ(doc.surface.Left(), 150);
    EXPECT_EQ(doc.surface.Top(), 90);
    EXPECT_EQ(doc.surface.Width(), 8880);
    EXPECT_EQ(doc.surface.Height(), 4440);
}

// The window's outer size is kept for the caller to put back; restoring the
// keys leaves the window alone.
TEST_F(ResizeCopyTest, KeepsTheWindowSizeForTheCaller) {
    copy.Take(doc);
    doc.window.MoveWindow(600, 450, 4500, 2400);
    copy.RestoreSurfaceAndKeys(doc);
    EXPECT_EQ(copy.WindowSize(), (SizeF{9000, 4800}));
    EXPECT_EQ(doc.window.Width(), 4500);
    EXPECT_EQ(doc.window.Height(), 2400);
}

}  // namespace
}  // namespace tpb
