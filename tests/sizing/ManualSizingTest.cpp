#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::Rect;
using test::RectOf;

// A small keyboard, and the user's part of a sizing command scripted as
// the steps of its wait.
struct Manual : test::StartedProgram {
    explicit Manual(ScreenMetrics screen = test::ScreenOf(1024, 768)) : StartedProgram(screen) {
        for (KeyIndex k : {50, 56, 57, 58, 1, 2, 3, 13, 14, 15, 16, 45, 53, 78}) p().main.chkKey[k].SetValue(1);
    }
    frmSelectKeys& m() { return p().main; }
    // The user drags the layout window's border to an outer size.
    void Drag(float width, float height) {
        platform.waitSteps.push_back([this, width, height] {
            Form& w = d().Me;
            w.MoveWindow(w.Left(), w.Top(), width, height);
        });
    }
    // ... and ends the resizing with a key on the layout window.
    void EndWithKey() {
        platform.waitSteps.push_back([this] {
            d().Form_KeyDown(KeyCode::Enter, 0);
            d().Form_KeyUp(KeyCode::Enter, 0);
        });
    }
    void Run(int command) { m().cmdOptionsSize[static_cast<std::size_t>(command)].UserClick(); }
    std::vector<Rect> Keys() const {
        std::vector<Rect> r;
        for (const LayoutKey& k : program->doc.keys) r.push_back(RectOf(k));
        return r;
    }
    std::vector<Rect> Records() const {
        std::vector<Rect> r;
        for (const KeyDesignRecord& k : program->doc.KeyDesignRecords) r.push_back(Rect(k));
        return r;
    }
    // Runs the command once in design mode first, so that the window fits
    // the keys and the design is what later commands start from.
    void Fit() {
        p().main.chkShow[1].UserClick();
        p().main.chkShow[0].UserClick();
        p().doc.Changed = false;
    }
};

struct PresetCase {
    int command;
    const char* intro;
    const char* caption;
    const char* confirm;
};

const PresetCase Presets[] = {
    {1, "Setting the default keyboard size.  Hit any key to exit resizing.", "Set default keyboard size",
     "Accept new default keyboard size?"},
    {2, "Setting the keyboard size to switch to small key caps. Hit any key to exit resizing.",
     "Set switch to small key caps size", "Accept new switch to small key caps size?"},
    {3, "Setting the minimum size for the keyboard layout. Hit any key to exit resizing.", "Set minimum keyboard size",
     "Accept new minimum keyboard size?"},
};

SizePreset PresetOf(const LayoutDocument& doc, int command) {
    return command == 1 ? doc.DefaultKeyboardSize : command == 2 ? doc.SwitchSize : doc.MinimumKeyboardSize;
}

TEST(ManualSizing, PresetCommandsStoreTheDraggedSizeOnlyWhenConfirmed) {
    for (const PresetCase& c : Presets) {
        for (const bool confirm : {true, false}) {
            SCOPED_TRACE(std::to_string(c.command) + (confirm ? " confirmed" : " declined"));
            Manual t;
            t.Fit();
            LayoutDocument& doc = t.p().doc;
            frmDesigner& d = t.d();
            const std::vector<Rect> design = t.Records();
            const SizePreset designSize = doc.DesignSize;
            const SizePreset before = PresetOf(doc, c.command);
            t.platform.answers = {MsgResult::OK, confirm ? MsgResult::OK : MsgResult::Cancel};
            std::string captionWhileWaiting;
            bool lockedWhileWaiting = false;
            int modeWhileWaiting = -1;
            t.platform.waitSteps.push_back([&] {
                captionWhileWaiting = d.Me.Caption();
                lockedWhileWaiting = !t.m().mnuFile.Enabled() && !t.m().TabStrip1.Enabled() &&
                                     !t.m().mnuOptions.Enabled() && t.m().mnuOptionsTPB.Enabled() &&
                                     !d.mnuUndo.Enabled();
                modeWhileWaiting = doc.DisplayMode;
            });
            t.Drag(d.Me.Width() + 1500, d.Me.Height() + 600);
            const float draggedWidth = SnapX(d.Me.Width() + 1500);
            t.EndWithKey();
            t.Run(c.command);

            ASSERT_EQ(t.platform.messages.size(), 2u);
            EXPECT_EQ(t.platform.messages[0].text, c.intro);
            EXPECT_EQ(t.platform.messages[0].icon, MsgIcon::Information);
            EXPECT_EQ(t.platform.messages[1].text, c.confirm);
            EXPECT_EQ(t.platform.messages[1].icon, MsgIcon::Question);
            EXPECT_EQ(captionWhileWaiting, c.caption);
            EXPECT_TRUE(lockedWhileWaiting);
            EXPECT_EQ(modeWhileWaiting, c.command);
            EXPECT_TRUE(t.platform.waitSteps.empty());
            const SizePreset after = PresetOf(doc, c.command);
            const CheckBox& automatic = t.m().chkOptionsSize[static_cast<std::size_t>(c.command)];
            if (confirm) {
                EXPECT_EQ(after.width, Whole(draggedWidth));
                EXPECT_FALSE(automatic.Checked());
                EXPECT_TRUE(doc.Changed);
            } else {
                EXPECT_EQ(after, before);
                EXPECT_TRUE(automatic.Checked());
                EXPECT_FALSE(doc.Changed);
            }
            // Back in design mode with the design exactly as it was, and the
            // main window usable again.
            EXPECT_EQ(doc.DisplayMode, 0);
            EXPECT_EQ(d.Me.Caption(), "Keyboard Layout");
            EXPECT_EQ(t.Keys(), design);
            EXPECT_EQ(doc.DesignSize, designSize);
            EXPECT_TRUE(t.m().mnuFile.Enabled());
            EXPECT_TRUE(t.m().TabStrip1.Enabled());
            EXPECT_TRUE(d.mnuUndo.Enabled());
            EXPECT_FALSE(d.State().SizingInProgress());
        }
    }
}

TEST(ManualSizing, DesignSizeScalesEveryKeyOrPutsEverythingBack) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "declined");
        Manual t;
        t.Fit();
        LayoutDocument& doc = t.p().doc;
        frmDesigner& d = t.d();
        const std::vector<Rect> design = t.Records();
        const SizePreset designSize = doc.DesignSize;
        t.platform.answers = {MsgResult::OK, confirm ? MsgResult::OK : MsgResult::Cancel};
        std::string captionWhileWaiting;
        t.platform.waitSteps.push_back([&] { captionWhileWaiting = d.Me.Caption(); });
        t.Drag(d.Me.Width() * 1.5f, d.Me.Height() * 1.25f);
        t.EndWithKey();
        t.Run(0);
        EXPECT_EQ(captionWhileWaiting, "Change design layout size");
        EXPECT_EQ(t.platform.messages.at(0).text, "Changing the design layout size.  Hit any key to exit resizing.");
        EXPECT_EQ(t.platform.messages.at(1).text, "Accept new design layout size?");
        EXPECT_EQ(doc.DisplayMode, 0);
        EXPECT_EQ(d.Me.Caption(), "Keyboard Layout");
        const LayoutKey& esc = doc.keys[50];
        if (confirm) {
            EXPECT_EQ(doc.DesignSize.width, Whole(d.Me.Width()));
            EXPECT_EQ(doc.DesignSize.height, Whole(d.Me.Height()));
            EXPECT_GT(doc.DesignSize.width, designSize.width);
            EXPECT_GT(esc.Width(), design[50].width);
            EXPECT_EQ(t.Records(), t.Keys());
            EXPECT_TRUE(doc.Changed);
            // Undo takes the design size back with the keys and the window.
            t.d().mnuUndo.UserClick();
            EXPECT_EQ(doc.DesignSize, designSize);
            EXPECT_EQ(t.Keys(), design);
            t.m().chkShow[1].UserClick();
            t.m().chkShow[0].UserClick();
            EXPECT_EQ(t.Keys(), design);
        } else {
            EXPECT_EQ(doc.DesignSize, designSize);
            EXPECT_EQ(d.Me.Width(), SnapX(designSize.width));
            EXPECT_EQ(d.Me.Height(), SnapY(designSize.height));
            EXPECT_EQ(t.Keys(), design);
            EXPECT_EQ(t.Records(), design);
            EXPECT_FALSE(doc.Changed);
        }
    }
}

TEST(ManualSizing, CancellingTheIntroductionWaitsForNothing) {
    Manual t;
    t.Fit();
    const std::vector<Rect> design = t.Records();
    t.platform.answers = {MsgResult::Cancel};
    t.Run(2);
    EXPECT_EQ(t.platform.waits, 0);
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.p().doc.DisplayMode, 0);
    EXPECT_EQ(t.Keys(), design);
    EXPECT_FALSE(t.p().doc.Changed);
    EXPECT_TRUE(t.m().mnuFile.Enabled());
}

TEST(ManualSizing, AKeyReleasedOnTheMainWindowOnlyBeeps) {
    Manual t;
    t.Fit();
    t.platform.answers = {MsgResult::OK, MsgResult::OK};
    int beepsAfterMainKey = -1;
    bool stillWaiting = false;
    t.platform.waitSteps.push_back([&] {
        t.m().Form_KeyUp(KeyCode::S, ShiftState::Ctrl);
        beepsAfterMainKey = t.platform.beeps;
        stillWaiting = t.d().State().SizingInProgress();
    });
    t.EndWithKey();
    t.Run(1);
    EXPECT_EQ(beepsAfterMainKey, 1);
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(t.platform.dialogs.empty());  // no Save dialog
}

TEST(ManualSizing, WithoutKeysTheCommandOnlyBeeps) {
    test::StartedProgram t;
    t.p().main.cmdOptionsSize[1].UserClick();
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_FALSE(t.d().mnuUndo.Enabled());
}

TEST(ManualSizing, AProgramEndingDuringTheWaitStoresNothing) {
    Manual t;
    t.Fit();
    t.platform.answers = {MsgResult::OK};
    t.Drag(t.d().Me.Width() + 3000, t.d().Me.Height());
    // No more steps: the wait gives up as when the program ends.
    t.Run(1);
    EXPECT_EQ(t.platform.messages.size(), 1u);  // no confirmation
    EXPECT_TRUE(t.m().chkOptionsSize[1].Checked());
    EXPECT_FALSE(t.p().doc.Changed);
    EXPECT_FALSE(t.d().State().SizingInProgress());
}

// While the design size is set by hand a key never goes below its smallest
// size: the window stops. A preview lets keys stop at their smallest sizes
// and only refuses a window too small to hold them.
TEST(ManualSizing, ShrinkingIsStrictInDesignModeAndLenientInPreviews) {
    for (const int command : {0, 3}) {
        SCOPED_TRACE(command);
        Manual t;
        t.Fit();
        frmDesigner& d = t.d();
        t.platform.answers = {MsgResult::OK, MsgResult::Cancel};
        float widthAfterShrink = 0, spaceWidth = 0, minSpaceWidth = 0;
        float startWidth = 0;
        t.platform.waitSteps.push_back([&] { startWidth = d.Me.Width(); });
        // Far too narrow for "Space" at its smallest, but not for the window.
        t.platform.waitSteps.push_back([&] {
            d.Me.MoveWindow(d.Me.Left(), d.Me.Top(), startWidth * 0.55f, d.Me.Height());
            widthAfterShrink = d.Me.Width();
            spaceWidth = t.p().doc.keys[45].Width();
            minSpaceWidth = static_cast<float>(d.GetKeyMinWidth(45));
        });
        t.EndWithKey();
        t.Run(command);
        if (command == 0) {
            EXPECT_EQ(widthAfterShrink, startWidth);
        } else {
            EXPECT_LT(widthAfterShrink, startWidth);
            EXPECT_GE(spaceWidth, minSpaceWidth);
        }
        // A window too small to hold the keys at all is refused in both.
        EXPECT_EQ(t.p().doc.DisplayMode, 0);
    }
}

// A stored size is a whole number of twips: at 13.5 twips a pixel an odd
// number of pixels ends in half a twip, which goes to the even neighbour.
TEST(ManualSizing, AHalfTwipRoundsToEven) {
    Manual t(test::ScreenOf(1024, 768, 13.5));
    t.Fit();
    struct Case {
        int pixels;
        std::int32_t twips;
    };
    for (const Case& c : {Case{701, 9464}, Case{703, 9490}}) {
        t.platform.answers = {MsgResult::OK, MsgResult::OK};
        t.Drag(c.pixels * 13.5f, t.d().Me.Height());
        t.EndWithKey();
        t.Run(1);
        EXPECT_EQ(t.p().doc.DefaultKeyboardSize.width, c.twips) << c.pixels;
    }
}

TEST(ManualSizing, UndoAfterAConfirmedPresetBringsBackTheEarlierPresets) {
    Manual t;
    t.Fit();
    LayoutDocument& doc = t.p().doc;
    // A preset already set by hand.
    t.platform.answers = {MsgResult::OK, MsgResult::OK};
    t.Drag(t.d().Me.Width() + 750, t.d().Me.Height());
    t.EndWithKey();
    t.Run(1);
    const SizePreset first = doc.DefaultKeyboardSize;
    const std::vector<Rect> design = t.Records();
    t.platform.answers = {MsgResult::OK, MsgResult::OK};
    t.Drag(t.d().Me.Width() + 3000, t.d().Me.Height() + 900);
    t.EndWithKey();
    t.Run(1);
    const SizePreset second = doc.DefaultKeyboardSize;
    ASSERT_NE(second, first);
    t.d().mnuUndo.UserClick();
    EXPECT_EQ(doc.DefaultKeyboardSize, first);
    EXPECT_EQ(t.Keys(), design);
    // The command before is next; the undone one can be done again.
    EXPECT_EQ(t.d().mnuUndo.Caption(), "&Undo Set Default Keyboard Size");
    t.d().mnuRedo.UserClick();
    EXPECT_EQ(doc.DefaultKeyboardSize, second);
}

// A command started while a preview is shown starts from the design, and
// undo brings back the design, not the preview's scaled keys.
TEST(ManualSizing, StartingFromAPreviewKeepsTheDesign) {
    Manual t;
    t.Fit();
    const std::vector<Rect> design = t.Records();
    const SizePreset designSize = t.p().doc.DesignSize;
    const SizePreset preset = t.p().doc.DefaultKeyboardSize;
    t.m().chkShow[3].UserClick();
    t.platform.answers = {MsgResult::OK, MsgResult::OK};
    t.Drag(t.d().Me.Width() + 1500, t.d().Me.Height());
    t.EndWithKey();
    t.Run(1);
    // The command ran: no beep, and the size it sets is the new one.
    EXPECT_EQ(t.platform.beeps, 0);
    EXPECT_TRUE(t.platform.answers.empty());
    EXPECT_NE(t.p().doc.DefaultKeyboardSize, preset);
    EXPECT_EQ(t.Records(), design);
    EXPECT_EQ(t.d().mnuUndo.Caption(), "&Undo Set Default Keyboard Size");
    t.d().mnuUndo.UserClick();
    EXPECT_EQ(t.Keys(), design);
    EXPECT_EQ(t.p().doc.DesignSize, designSize);
}

// The Tapboard menu stays usable while the user resizes: an option changed
// then takes effect on the display once the command ends.
TEST(ManualSizing, AnOptionChangedWhileResizingShowsAfterwards) {
    Manual t;
    t.Fit();
    LayoutDocument& doc = t.p().doc;
    const std::vector<Rect> design = t.Records();
    const SizePreset designSize = doc.DesignSize;
    t.platform.answers = {MsgResult::OK, MsgResult::OK};
    t.platform.waitSteps.push_back([&] {
        EXPECT_TRUE(t.m().mnuOptionsTPB.Enabled());
        t.m().mnuOptionsAllowResize.UserClick();  // no minimum size any more
        t.m().mnuOptionsAllowLarge.UserClick();
    });
    t.EndWithKey();
    t.Run(3);
    EXPECT_FALSE(doc.AllowShrink);
    EXPECT_FALSE(t.m().chkShow[3].Enabled());
    EXPECT_EQ(doc.DisplayMode, 0);
    EXPECT_TRUE(t.m().chkShow[0].Value());
    EXPECT_EQ(doc.KeyCapSize, 2);  // only small key caps now
    EXPECT_EQ(doc.DesignSize, designSize);
    EXPECT_EQ(t.Keys(), design);
}

}  // namespace
}  // namespace tpb
