/*
 * Tests the layout window's display modes: design mode 0 and the previews 1 to 3, each chosen
 * through a chkShow box on the main window. The Modes fixture checks a small two-row keyboard and
 * offers Select, which clicks a box as the user would, and Keys and Records, which snapshot the
 * shown key rectangles and the stored design records so tests can compare them. The tests check
 * captions, the window-size lock, key-cap size, exact return to the design, repeat selection,
 * critical marks and the refusal of edits during a preview.
 */
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {


using test::Rect;

struct Modes : test::StartedProgram {
    Modes() {
        frmSelectKeys& m = program->main;
        // A small keyboard: two rows placed by the check boxes.
        for (KeyIndex k : {50, 56, 57, 58, 1, 2, 3, 13, 14, 15, 16, 45, 53, 78}) m.chkKey[k].SetValue(1);
    }
    // Goes through UserClick, so the main window's own handler switches the mode.
    void Select(int mode) { program->main.chkShow[static_cast<std::size_t>(mode)].UserClick(); }
    std::vector<Rect> Keys() const {
        std::vector<Rect> r;
        for (const LayoutKey& k : program->doc.keys) r.push_back({k.Left(), k.Top(), k.Width(), k.Height()});
        return r;
    }
    std::vector<Rect> Records() const {
        std::vector<Rect> r;
        for (const KeyDesignRecord& k : program->doc.KeyDesignRecords) r.push_back({k.left, k.top, k.width, k.height});
        return r;
    }
};

// Mode 3 shrinks the keys and switches them to the small key caps; returning to mode 0 must
// rebuild the layout from the records and not from the scaled keys.
TEST(DisplayModes, RoundTripEndsExactlyAtTheDesign) {
    Modes m;
    LayoutDocument& doc = m.p().doc;
    frmDesigner& d = m.p().designer;
    m.Select(1);  // fits the block and stores the fitted design
    EXPECT_EQ(doc.DisplayMode, 1);
    EXPECT_TRUE(d.State().WindowSizeLocked());
    EXPECT_EQ(d.Me.Caption(), "Keyboard Layout- Default Size");
    EXPECT_EQ(d.Me.Width(), SnapX(doc.DefaultKeyboardSize.width));
    // Taken after mode 1, whose fit stores the fitted design, so this is the baseline that mode 0
    // must end on.
    const std::vector<Rect> design = m.Records();
    m.Select(2);
    EXPECT_EQ(d.Me.Caption(), "Keyboard Layout- Switch to Small Key Caps Size");
    m.Select(3);
    EXPECT_EQ(doc.KeyCapSize, 2);
    EXPECT_EQ(doc.keys[14].Font().size, 8);
    EXPECT_EQ(d.Me.Width(), SnapX(doc.MinimumKeyboardSize.width));
    m.Select(0);
    EXPECT_EQ(doc.DisplayMode, 0);
    EXPECT_FALSE(d.State().WindowSizeLocked());
    EXPECT_EQ(d.Me.Caption(), "Keyboard Layout");
    EXPECT_EQ(doc.KeyCapSize, 1);
    EXPECT_EQ(m.Keys(), design);
    EXPECT_EQ(m.Records(), design);
    EXPECT_EQ(d.Me.Width(), SnapX(doc.DesignSize.width));
    EXPECT_EQ(d.Me.Height(), SnapY(doc.DesignSize.height));
}

TEST(DisplayModes, SelectingTheShownModeAgainChangesNothing) {
    Modes m;
    frmDesigner& d = m.p().designer;
    m.Select(1);
    const std::vector<Rect> keys = m.Keys();
    // Counts requests to the designer window, so any re-layout from a repeated switch shows up as
    // a difference.
    const int requests = m.designerWindow->requests;
    m.p().main.chkShow[1].SetValue(true);  // already selected: no switch at all
    m.p().main.SwitchDisplayMode(1);       // a switch without ForceDisplayRefresh
    EXPECT_EQ(m.designerWindow->requests, requests);
    EXPECT_EQ(m.Keys(), keys);
    EXPECT_TRUE(d.State().WindowSizeLocked());
    // With ForceDisplayRefresh the mode is applied again from the design.
    m.p().displayModes.ForceDisplayRefresh = true;
    m.p().main.SwitchDisplayMode(1);
    // The forced switch rebuilds the same preview: requests rise, but the key rectangles match the
    // earlier snapshot.
    EXPECT_GT(m.designerWindow->requests, requests);
    EXPECT_EQ(m.Keys(), keys);
    EXPECT_FALSE(m.p().displayModes.ForceDisplayRefresh);
}

TEST(DisplayModes, ModeOneStoresTheFittedDesignModeTwoDoesNot) {
    for (int mode : {1, 2}) {
        Modes m;
        LayoutDocument& doc = m.p().doc;
        // Move the whole block away from the top left corner.
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            if (!doc.keys[k].Visible()) continue;
            doc.keys[k].Move(doc.keys[k].Left() + 300, doc.keys[k].Top() + 150, doc.keys[k].Width(),
                             doc.keys[k].Height());
            m.p().designer.RecordKeyDesign(k);
        }
        // This record already holds the shifted position, because RecordKeyDesign ran after each
        // Move.
        const float left = doc.KeyDesignRecords[50].left;
        m.Select(mode);
        if (mode == 1) {
            // Fitting moves the block back to the corner, and mode 1 writes the fitted position
            // into the records.
            EXPECT_EQ(doc.KeyDesignRecords[50].left, 15);
        } else {
            EXPECT_EQ(doc.KeyDesignRecords[50].left, left);
        }
    }
}

TEST(DisplayModes, CriticalMarksVanishAndPreviewsRefuseEditing) {
    Modes m;
    LayoutDocument& doc = m.p().doc;
    for (int mode : {1, 2, 3, 0}) {
        doc.keys[14].SetBackColor(Colors::Critical);
        m.Select(mode);
        EXPECT_EQ(doc.keys[14].BackColor(), ButtonFace()) << mode;
    }
    m.Select(2);
    const int beeps = m.platform.beeps;
    m.p().main.chkKey[30].SetValue(1);
    EXPECT_FALSE(m.p().main.chkKey[30].Checked());
    // A preview refuses both edits: the check box stays unchecked, the mouse-down starts no drag
    // (CapturedKey stays -1), and each refusal beeps once.
    m.p().designer.ctlcmdkeys_MouseDown(14, MouseButton::Left, 0, 300, 200);
    EXPECT_EQ(m.platform.beeps, beeps + 2);
    EXPECT_EQ(m.p().designer.CapturedKey, -1);
    m.p().main.Form_KeyUp(KeyCode::Z, ShiftState::Ctrl);
    EXPECT_EQ(m.platform.beeps, beeps + 3);
}

// Without small key caps the minimum-size preview keeps the large caps, KeyCapSize 1, instead of
// switching to 2.
TEST(DisplayModes, MinimumSizeShowsLargeCapsWhenSmallAreNotAllowed) {
    Modes m;
    m.p().doc.AllowSmallKeyCaps = false;
    m.Select(3);
    EXPECT_EQ(m.p().doc.KeyCapSize, 1);
}

}  // namespace
}  // namespace tpb
