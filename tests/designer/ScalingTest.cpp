#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {


struct Layout : test::StartedProgram {
    Layout() { program->designer.Me.SetClientSize(9000, 4500); }
    // A program-driven resize of the client area, scaling the keys.
    void ScaleClientTo(float width, float height) {
        frmDesigner& des = d();
        des.State().NoteSizesOf(des.Me);
        const StateGuard changing = des.State().BeginModeChange();
        des.Me.SetClientSize(width, height);
    }
};

TEST(Scaling, KeysScaleWithTheClientArea) {
    Layout l;
    LayoutKey& k = l.Place(107, 960, 240, 900, 420);  // a blank key: only the floors limit it
    LayoutKey& big = l.Place(45, 960, 1200, 900, 420);  // "Space": its caption limits it
    l.ScaleClientTo(4500, 2250);
    EXPECT_EQ(k.Left(), 480);
    EXPECT_EQ(k.Top(), 120);
    EXPECT_EQ(k.Width(), 450);
    EXPECT_EQ(k.Height(), 210);
    EXPECT_EQ(big.Width(), SnapX(l.d().GetKeyMinWidth(45)));
    EXPECT_GT(big.Width(), 450);
    EXPECT_EQ(l.d().Frame.Width(), 4500);
    EXPECT_EQ(l.d().State().LastClientSize().width, 4500);
}

TEST(Scaling, ClippingAtTheClientArea) {
    Layout l;
    LayoutKey& past = l.Place(107, 8400, 300, 900, 420);
    LayoutKey& beyond = l.Place(109, 9600, 300, 900, 420);  // already beyond the client width
    l.ScaleClientTo(9000, 4500);                             // nothing changes at the same size
    EXPECT_EQ(past.Left(), 8400);
    // Growing the window a little: the key's right edge would pass the new width.
    l.ScaleClientTo(9600, 4500);
    EXPECT_EQ(past.Left(), SnapX(RoundHalfEven(8400 * (9600.0 / 9000.0))));
    EXPECT_EQ(past.Left() + past.Width(), 9600);
    EXPECT_GT(beyond.Left(), 9600);
    EXPECT_EQ(beyond.Width(), SnapX(RoundHalfEven(900 * (9600.0 / 9000.0))));
}

TEST(Scaling, EqualClientSizeChangesNoKey) {
    Layout l;
    LayoutKey& k = l.Place(107, 961, 241, 900, 420);
    const float left = k.Left();
    frmDesigner& d = l.d();
    d.State().NoteClientSize({d.Me.ClientWidth(), d.Me.ClientHeight()});
    {
        const StateGuard changing = d.State().BeginModeChange();
        d.Me.MoveWindow(d.Me.Left() + 150, d.Me.Top(), d.Me.Width(), d.Me.Height());
        d.Form_Resize();
    }
    EXPECT_EQ(k.Left(), left);
    EXPECT_EQ(k.Width(), 900);
}

TEST(Scaling, NothingToScaleFromLeavesTheKeys) {
    Layout l;
    LayoutKey& k = l.Place(107, 960, 240, 900, 420);
    frmDesigner& d = l.d();
    d.State().NoteClientSize({0, 0});
    {
        const StateGuard changing = d.State().BeginModeChange();
        d.Me.SetClientSize(6000, 3000);
    }
    EXPECT_EQ(k.Left(), 960);
    EXPECT_EQ(k.Width(), 900);
    EXPECT_EQ(d.State().LastClientSize().width, d.Me.ClientWidth());
}

TEST(Scaling, SmallestWindowAndUserResizes) {
    Layout l;
    frmDesigner& d = l.d();
    LayoutKey& k = l.Place(107, 960, 240, 900, 420);
    d.UpdateMinWindowSize();
    d.Me.MoveWindow(d.Me.Left(), d.Me.Top(), 100, 100);
    EXPECT_EQ(d.Me.Width(), 50 * 15);
    EXPECT_EQ(d.Me.Height(), SnapY(25 * 15 + d.State().NonClientHeight()));
    EXPECT_EQ(k.Left(), 960);  // a user resize in design mode leaves every key
    EXPECT_EQ(d.Frame.Width(), d.Me.ClientWidth());
    // In a preview the window snaps back.
    l.program->main.chkShow[1].UserClick();
    const float width = d.Me.Width(), height = d.Me.Height();
    const float keyLeft = k.Left();
    WindowGeometry g{d.Me.Left(), d.Me.Top(), width + 900, height + 300, d.Me.ClientWidth() + 900,
                     d.Me.ClientHeight() + 300};
    d.Me.UserResized(g, WindowState::Normal);
    EXPECT_EQ(d.Me.Width(), width);
    EXPECT_EQ(d.Me.Height(), height);
    EXPECT_EQ(k.Left(), keyLeft);
}

TEST(Scaling, DesignSizingTakesBackAResizeThatWouldShrinkAKeyTooFar) {
    Layout l;
    frmDesigner& d = l.d();
    d.Me.SetClientSize(4500, 4500);
    LayoutKey& k = l.Place(45, 960, 240, 1500, 600);
    d.State().NoteSizesOf(d.Me);
    const float width = d.Me.Width();
    {
        const StateGuard sizing = d.State().BeginSizing();
        d.Me.SetClientSize(1500, 4500);  // "Space" cannot become 500 twips wide
        EXPECT_EQ(d.Me.Width(), width);
        EXPECT_EQ(k.Width(), 1500);
        d.Me.SetClientSize(9000, 4500);  // twice as wide: Left and Width double
    }
    EXPECT_EQ(k.Left(), 1920);
    EXPECT_EQ(k.Width(), 3000);
    EXPECT_EQ(k.Height(), 600);
}

}  // namespace
}  // namespace tpb
