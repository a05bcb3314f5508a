#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

// What the three options leave on the main window.
struct OptionState {
    bool shrink, small, large;
    bool switchControls, minimumControls, font;
    std::int16_t keyCapSize;
    bool operator==(const OptionState&) const = default;
};

std::ostream& operator<<(std::ostream& o, const OptionState& s) {
    return o << "shrink " << s.shrink << " small " << s.small << " large " << s.large << " | switch "
             << s.switchControls << " minimum " << s.minimumControls << " font " << s.font << " | caps "
             << s.keyCapSize;
}

struct Options : test::StartedProgram {
    Options() {
        for (KeyIndex k : {50, 56, 57, 58, 1, 2, 3, 13, 14, 15, 16, 45, 53, 78}) p().main.chkKey[k].SetValue(1);
    }
    frmSelectKeys& m() { return p().main; }
    // The controls of one kind agree, or the state says so.
    OptionState State() {
        frmSelectKeys& f = m();
        auto all = [](bool a, bool b, bool c) { return a && b && c ? 1 : (!a && !b && !c ? 0 : -1); };
        const int sw = all(f.chkOptionsSize[2].Enabled(), f.cmdOptionsSize[2].Enabled(), f.chkShow[2].Enabled());
        const int mn = all(f.chkOptionsSize[3].Enabled(), f.cmdOptionsSize[3].Enabled(), f.chkShow[3].Enabled());
        EXPECT_NE(sw, -1);
        EXPECT_NE(mn, -1);
        const LayoutDocument& doc = p().doc;
        EXPECT_EQ(f.mnuOptionsAllowResize.Checked(), doc.AllowShrink);
        EXPECT_EQ(f.mnuOptionsAllowSmall.Checked(), doc.AllowSmallKeyCaps);
        EXPECT_EQ(f.mnuOptionsAllowLarge.Checked(), doc.AllowLargeKeyCaps);
        return {doc.AllowShrink, doc.AllowSmallKeyCaps, doc.AllowLargeKeyCaps, sw == 1, mn == 1,
                f.mnuOptionsFont.Enabled(), doc.KeyCapSize};
    }
    MenuItem& Item(char c) {
        return c == 'r' ? m().mnuOptionsAllowResize : c == 's' ? m().mnuOptionsAllowSmall : m().mnuOptionsAllowLarge;
    }
    void Click(const std::string& items) {
        for (char c : items) Item(c).UserClick();
    }
};

// Clicks from all three on, in a display mode: what the options, the
// controls, the key caps and the display mode are afterwards.
TEST(KeyboardOptions, ClicksGovernTheControlsKeyCapsAndDisplayMode) {
    struct Case {
        const char* clicks;  // r shrink, s small, l large
        int modeBefore;
        OptionState after;
        int modeAfter;
        std::int32_t switchSize;  // -1: computed, more than 0
    };
    const Case cases[] = {
        {"r", 0, {false, true, true, true, false, true, 1}, 0, -1},
        {"r", 3, {false, true, true, true, false, true, 1}, 0, -1},
        {"rr", 0, {true, true, true, true, true, true, 1}, 0, -1},
        {"s", 0, {true, false, true, false, true, true, 1}, 0, 0},
        {"s", 2, {true, false, true, false, true, true, 1}, 0, 0},
        // The minimum size is shown again, now with the large key caps.
        {"s", 3, {true, false, true, false, true, true, 1}, 3, 0},
        {"ss", 0, {true, true, true, true, true, true, 1}, 0, -1},
        {"l", 0, {true, true, false, false, true, false, 2}, 0, SwitchSizeNotAllowed},
        {"l", 2, {true, true, false, false, true, false, 2}, 0, SwitchSizeNotAllowed},
        {"l", 3, {true, true, false, false, true, false, 2}, 3, SwitchSizeNotAllowed},
        {"ll", 0, {true, true, true, true, true, true, 1}, 0, -1},
        // The two key-cap sets are never both off.
        {"ls", 0, {true, false, true, false, true, true, 1}, 0, 0},
        {"sl", 0, {true, true, false, false, true, false, 2}, 0, SwitchSizeNotAllowed},
        // Shrinking again does not bring back the switch size without both sets.
        {"srr", 0, {true, false, true, false, true, true, 1}, 0, 0},
        {"lr", 0, {false, true, false, false, false, false, 2}, 0, SwitchSizeNotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clicks) + " in mode " + std::to_string(c.modeBefore));
        Options t;
        t.m().chkShow[static_cast<std::size_t>(c.modeBefore)].UserClick();
        t.p().doc.Changed = false;
        t.Click(c.clicks);
        EXPECT_EQ(t.State(), c.after);
        EXPECT_EQ(t.p().doc.DisplayMode, c.modeAfter);
        // A layout with a design size has changed.
        EXPECT_TRUE(t.p().doc.Changed);
        t.m().chkShow[0].UserClick();
        t.p().sizing.ComputeKeyboardSizes();
        const SizePreset sw = t.p().doc.SwitchSize;
        if (c.switchSize < 0) {
            EXPECT_GT(sw.width, 0);
            EXPECT_GT(sw.height, 0);
        } else {
            EXPECT_EQ(sw, (SizePreset{c.switchSize, c.switchSize}));
        }
    }
}

// Reading a file sets each option as a click would: every combination of
// the three values on the file's options line gives the menu, the controls
// and the key caps that clicking gives.
TEST(KeyboardOptions, ReadingAFileGivesWhatClickingGives) {
    for (int bits = 0; bits < 8; ++bits) {
        const bool shrink = (bits & 1) != 0, small = (bits & 2) != 0, large = (bits & 4) != 0;
        SCOPED_TRACE(bits);
        Options clicked;
        if (!shrink) clicked.Click("r");
        if (!small) clicked.Click("s");
        if (!large) clicked.Click("l");
        const OptionState byClicks = clicked.State();
        clicked.platform.dialogAnswers.push_back("/layouts/o.cfg");
        clicked.m().mnuFileSaveAs.UserClick();
        const std::string file = clicked.platform.files["/layouts/o.cfg"];
        ASSERT_FALSE(file.empty());

        Options read;
        read.Click("rsl");  // the options the file must turn back
        read.platform.files["/layouts/o.cfg"] = file;
        read.m().OpenFile("/layouts/o.cfg");
        EXPECT_EQ(read.State(), byClicks);
        EXPECT_FALSE(read.p().doc.Changed);
        EXPECT_EQ(read.p().doc.DisplayMode, 0);
    }
}

// Large key caps allowed again on a layout whose captions were sized for
// small key caps: the window and every key grow until the large captions
// fit, the result is the new design, and undo is no longer offered.
TEST(KeyboardOptions, AllowingLargeKeyCapsAgainGrowsALayoutTooSmallForThem) {
    Options t;
    LayoutDocument& doc = t.p().doc;
    frmDesigner& d = t.d();
    t.Click("l");  // small key caps only
    ASSERT_EQ(doc.keys[50].Font().size, 8);
    // Squeeze the keys to what small captions need, with a tight window.
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!t.m().chkKey[k].Checked()) continue;
        LayoutKey& key = doc.keys[k];
        key.Move(key.Left() / 2, key.Top() / 2, static_cast<float>(d.GetKeyMinWidth(k)),
                 static_cast<float>(d.GetKeyMinHeight(k)));
        d.RecordKeyDesign(k);
    }
    t.m().chkShow[1].UserClick();
    t.m().chkShow[0].UserClick();
    const SizePreset before = doc.DesignSize;
    const float escWidth = doc.keys[50].Width();
    d.mnuUndo.SetEnabled(true);
    t.Click("l");
    EXPECT_TRUE(doc.AllowLargeKeyCaps);
    EXPECT_EQ(doc.KeyCapSize, 1);
    EXPECT_GT(doc.DesignSize.width, before.width);
    EXPECT_GT(doc.keys[50].Width(), escWidth);
    EXPECT_EQ(doc.DesignSize.width, Whole(d.Me.Width()));
    EXPECT_FALSE(d.mnuUndo.Enabled());
    // Every shown key holds its large caption, in the large-cap font.
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (!t.m().chkKey[k].Checked()) continue;
        EXPECT_GE(doc.keys[k].Width(), d.GetKeyMinWidth(k)) << k;
        EXPECT_GE(doc.keys[k].Height(), d.GetKeyMinHeight(k)) << k;
    }
    EXPECT_EQ(doc.keys[50].Font().size, 10);  // "Esc" as large key caps show it
    EXPECT_TRUE(doc.keys[50].Font().bold);
}

}  // namespace
}  // namespace tpb
