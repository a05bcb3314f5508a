/*
 * Tests the designer window through a harness that starts the whole program on a fake platform and
 * screen. It checks what loading leaves behind and how the smallest window and smallest key follow
 * the screen's twips per pixel and the document spacings. It also covers ordered insertion into
 * PositionList, ClearSelect's colours, RecordKeyDesign in and out of design mode, the verdicts of
 * EditingGuard, and user resizes. Tests that build a harness on another screen scale set the
 * screen back to 15 twips per pixel, both inside their loop and in TearDown, so the next harness
 * starts from the default.
 */
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;
using test::ScreenOf;

class Designer : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT has left a loop early and skipped the reset inside it.
    void TearDown() override { SetScreenPixel({15, 15}); }
};

TEST_F(Designer, LoadLeavesSurfaceOnClientAreaAndNothingCaptured) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmDesigner& d = h.program->designer;
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(d.Frame.Left(), 0);
    EXPECT_EQ(d.Frame.Top(), 0);
    EXPECT_EQ(d.Frame.Width(), d.Me.ClientWidth());
    EXPECT_EQ(d.Frame.Height(), d.Me.ClientHeight());
    EXPECT_EQ(d.CapturedKey, -1);
    EXPECT_FALSE(d.ResizeEdges.Any());
    EXPECT_FALSE(d.mnuUndo.Enabled());
    EXPECT_EQ(d.mnuUndo.Caption(), "&Undo Last Change");
    EXPECT_FALSE(d.State().WindowSizeLocked());
    // The non-client height is the fake frame's height in pixels at the default 15 twips per
    // pixel.
    EXPECT_FLOAT_EQ(d.State().NonClientHeight(), test::DesignerFrameHeightPx * 15);
}

// The window loads before start-up knows the spacings; its smallest size
// must follow them all the same, at the end of start-up as after New.
TEST_F(Designer, SmallestWindowFollowsTheSpacingsRightAfterStartUp) {
    // The expected sizes come from the document's own SpaceX and SpaceY, so one set of checks
    // holds at both scales; at 15 twips per pixel the width is 50 x 15 = 750.
    for (double twipsPerPixel : {15.0, 12.0}) {
        ProgramHarness h(ScreenOf(1600, 1200, twipsPerPixel));
        ASSERT_EQ(h.Start(), StartResult::Run);
        frmDesigner& d = h.program->designer;
        const LayoutDocument& doc = h.program->doc;
        ASSERT_GT(doc.SpaceX, 0);
        const float width = 50.0f * doc.SpaceX;
        const float height = 25.0f * doc.SpaceY + d.State().NonClientHeight();
        EXPECT_FLOAT_EQ(d.State().MinWindowWidth(), width) << twipsPerPixel;
        EXPECT_FLOAT_EQ(d.State().MinWindowHeight(), height) << twipsPerPixel;
        // New must work out the same smallest size from the same spacings.
        h.program->main.mnuFileNew.UserClick();
        EXPECT_FLOAT_EQ(d.State().MinWindowWidth(), width) << twipsPerPixel;
        EXPECT_FLOAT_EQ(d.State().MinWindowHeight(), height) << twipsPerPixel;
        SetScreenPixel({15, 15});
    }
}

TEST_F(Designer, SmallestKeySizeIsTheWidthOfWCappedAt16And18Pixels) {
    // The fake measures "W" in 10 points as 120 twips.
    struct Case {
        double twipsPerPixel;
        int minWidth, minHeight;
    } cases[] = {
        {15, 120, 120},  // caps 240 and 270 are not reached
        {7, 112, 120},   // width capped at 16 x 7 = 112; height cap 126 not reached
        {6, 96, 108},    // both capped
    };
    // Each scale needs its own harness, because the caps are fixed in pixels and so change in
    // twips.
    for (const Case& c : cases) {
        ProgramHarness h(ScreenOf(2000, 1500, c.twipsPerPixel));
        ASSERT_EQ(h.Start(), StartResult::Run);
        EXPECT_EQ(h.program->designer.State().MinKeyWidth(), c.minWidth) << c.twipsPerPixel;
        EXPECT_EQ(h.program->designer.State().MinKeyHeight(), c.minHeight) << c.twipsPerPixel;
        SetScreenPixel({15, 15});
    }
}

TEST_F(Designer, InsertByPositionKeepsAscendingOrderAndArrivalOrderOfEquals) {
    ProgramHarness h;
    frmDesigner& d = h.program->designer;
    // The harness is not started here, and the list is emptied so that the expected vector holds
    // just these four entries; the two entries at position 5 keep their arrival order, key 10
    // before key 12.
    d.PositionList.clear();
    d.InsertByPosition(10, 5);
    d.InsertByPosition(11, 3);
    d.InsertByPosition(12, 5);
    d.InsertByPosition(13, 1);
    ASSERT_EQ(d.PositionList.size(), 4u);
    const std::vector<std::pair<KeyIndex, float>> expected{{13, 1}, {11, 3}, {10, 5}, {12, 5}};
    EXPECT_EQ(d.PositionList, expected);
}

TEST_F(Designer, ClearSelectGivesPlainColoursBackAndKeepsCriticalMarks) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmDesigner& d = h.program->designer;
    GroupSelection& sel = h.program->selection;
    d.ctlcmdkeys[5].SetBackColor(Colors::Template);
    d.ctlcmdkeys[117].SetBackColor(Colors::Selected);
    d.ctlcmdkeys[20].SetBackColor(Colors::Critical);  // not selected
    sel.SelectedKeys = {5, 117};
    // Key 117 comes back as BufferBox rather than ButtonFace, so the plain colour depends on the
    // key; key 20 is outside the selection and keeps Critical.
    d.ClearSelect();
    EXPECT_EQ(d.ctlcmdkeys[5].BackColor(), ButtonFace());
    EXPECT_EQ(d.ctlcmdkeys[117].BackColor(), Colors::BufferBox);
    EXPECT_EQ(d.ctlcmdkeys[20].BackColor(), Colors::Critical);
    EXPECT_TRUE(sel.SelectedKeys.empty());
}

TEST_F(Designer, RecordKeyDesignOnlyInDesignMode) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmDesigner& d = h.program->designer;
    LayoutDocument& doc = h.program->doc;
    d.ctlcmdkeys[3].Move(300, 450, 1200, 600);
    d.ctlcmdkeys[3].SetFontSize(12.5f);
    d.RecordKeyDesign(3);
    EXPECT_EQ(doc.KeyDesignRecords[3].left, 300);
    EXPECT_EQ(doc.KeyDesignRecords[3].width, 1200);
    EXPECT_EQ(doc.KeyDesignRecords[3].fontSize, 12);  // 12.5 goes to the even neighbour
    // In DisplayMode 1, a preview, RecordKeyDesign leaves the stored record as it was, whatever
    // the key's current place.
    doc.DisplayMode = 1;
    d.ctlcmdkeys[3].Move(30, 45, 120, 60);
    d.RecordKeyDesign(3);
    EXPECT_EQ(doc.KeyDesignRecords[3].left, 300);
    EXPECT_EQ(doc.KeyDesignRecords[3].height, 600);
}

TEST_F(Designer, EditingGuard) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmDesigner& d = h.program->designer;
    EXPECT_EQ(d.EditingGuard(), EditVerdict::Allow);
    h.program->doc.DisplayMode = 2;
    // Outside design mode an edit is refused with one beep; while sizing or a mode change is under
    // way the verdict is Ignore and no further beep sounds, even though DisplayMode is still 2.
    EXPECT_EQ(d.EditingGuard(), EditVerdict::Refuse);
    EXPECT_EQ(h.platform.beeps, 1);
    {
        const StateGuard sizing = d.State().BeginSizing();
        EXPECT_EQ(d.EditingGuard(), EditVerdict::Ignore);
        EXPECT_EQ(h.platform.beeps, 1);
    }
    const StateGuard modeChange = d.State().BeginModeChange();
    EXPECT_EQ(d.EditingGuard(), EditVerdict::Ignore);
    EXPECT_EQ(h.platform.beeps, 1);
}

TEST_F(Designer, UserResizeMovesOnlyTheSurfaceAndKeepsTheSmallestWindow) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmDesigner& d = h.program->designer;
    d.ctlcmdkeys[0].SetVisible(true);
    d.ctlcmdkeys[0].Move(600, 600, 900, 420);
    // A user resize makes the surface fill the new client area but leaves every key's place and
    // size alone.
    d.Me.MoveWindow(d.Me.Left(), d.Me.Top(), 6000, 3000);
    EXPECT_EQ(d.Frame.Width(), d.Me.ClientWidth());
    EXPECT_EQ(d.Frame.Height(), d.Me.ClientHeight());
    EXPECT_EQ(d.ctlcmdkeys[0].Left(), 600);
    EXPECT_EQ(d.ctlcmdkeys[0].Width(), 900);
    // 50 x SpaceX wide at least, once the spacings have set the smallest size.
    d.UpdateMinWindowSize();
    // 300 twips is below the smallest width, so it is raised to 50 x SpaceX, which is 750 at 15
    // twips per pixel.
    d.Me.MoveWindow(d.Me.Left(), d.Me.Top(), 300, 3000);
    EXPECT_EQ(d.Me.Width(), 50 * 15);
    EXPECT_EQ(d.Frame.Width(), d.Me.ClientWidth());
}

}  // namespace
}  // namespace tpb
