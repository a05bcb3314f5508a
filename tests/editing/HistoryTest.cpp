// The editing history: many changes undone and redone, the captions that
// name them, the limit, and the unchanged state of the layout through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "designer/ChangeNames.h"
#include "editing/EditHistory.h"
#include "editing/GroupTools.h"
#include "sizing/ManualSizing.h"
#include "support/LayoutState.h"
#include "support/ThreeKeys.h"
#include "texts/Messages.h"

namespace tpb {
namespace {

constexpr KeyIndex A = test::KeyA, B = test::KeyB, C = test::KeyC, D = 23;

struct History : test::ThreeKeys {
    History() {
        Place(D, 300, 1500, 900, 420);
        // The keys placed are where the tests start from.
        d().ClearHistory();
    }
    void Undo() { d().mnuUndo.UserClick(); }
    void Redo() { d().mnuRedo.UserClick(); }
    void Drag(KeyIndex k, float x, float y) {
        Press(k);
        DropAt(k, x, y);
    }
    void Group() {
        p().main.Selection.UserClick();
        Click(A);
        Click(B);
        Click(C);
    }
    test::LayoutState State() { return test::StateOf(p()); }
};

// Each command that takes a snapshot, between two other changes: three
// undos go back to the start state by state, three redos forward again, and
// a change after two undos ends what could be redone.
TEST(History, ThreeChangesUndoneAndRedoneByState) {
    struct Case {
        const char* name;
        std::function<void(History&)> setUp;  // not undone
        std::function<void(History&)> command;
        // The command makes B the reference key before its snapshot.
        bool makesBReference = false;
        // The command keeps only itself: the states before `oldest` are gone.
        int oldest = 0;
    } cases[] = {
        {"drag a key", [](History&) {}, [](History& h) { h.Drag(B, 4000, 2500); }},
        {"resize a key", [](History&) {},
         [](History& h) {
             h.d().ctlcmdkeys_MouseDown(B, MouseButton::Left, 0, 880, 210);  // the right edge
             h.d().ctlcmdkeys_MouseMove(B, MouseButton::Left, 0, 1500, 210);
             h.d().ctlcmdkeys_MouseUp(B, MouseButton::Left, 0, 1500, 210);
         }},
        {"uncheck a key", [](History&) {}, [](History& h) { h.p().main.chkKey[B].UserClick(); }, true},
        {"check a key", [](History&) {}, [](History& h) { h.p().main.chkKey[40].UserClick(); }},
        {"Ctrl+Right three times", [](History&) {},
         [](History& h) {
             for (int i = 0; i < 3; ++i) h.d().ctlcmdkeys_KeyUp(B, KeyCode::Right, ShiftState::Ctrl);
         }},
        {"Alt+Down", [](History&) {}, [](History& h) { h.d().ctlcmdkeys_KeyUp(B, KeyCode::Down, ShiftState::Alt); }},
        {"Align Bottom", [](History& h) { h.Group(); }, [](History& h) { h.p().main.Align[Edge::Bottom].UserClick(); }},
        {"Adjust Width",
         [](History& h) {
             h.Place(B, 1500, 300, 600, 420);
             h.Group();
         },
         [](History& h) { h.p().main.Adjust[1].UserClick(); }},
        {"Compress a row", [](History& h) { h.Group(); },
         [](History& h) { h.p().main.SpaceAlign[Edge::Top].UserClick(); }},
        {"Expand a row", [](History& h) { h.Group(); },
         [](History& h) { h.p().main.SpaceFill[Edge::Top].UserClick(); }},
        {"Change Font",
         [](History& h) {
             h.platform.fontAnswers.push_back(FontSpec{"Courier", 14, false, true});
         },
         [](History& h) { h.p().main.mnuOptionsFont.UserClick(); }},
        {"Cancel All Changes",
         [](History& h) {
             h.platform.dialogAnswers.push_back("/layouts/l.cfg");
             h.p().main.mnuFileSaveAs.UserClick();
             h.Drag(C, 6000, 3000);
         },
         [](History& h) {
             h.platform.answers.push_back(MsgResult::OK);
             h.p().main.mnuFileCancel.UserClick();
         },
         false, 1},
    };
    for (const Case& t : cases) {
        History h;
        t.setUp(h);
        h.d().ClearHistory();
        const test::LayoutState start = h.State();
        h.Drag(D, 5000, 3500);
        test::LayoutState first = h.State();
        t.command(h);
        const test::LayoutState second = h.State();
        ASSERT_NE(second, first) << t.name;
        h.Drag(D, 2000, 3000);
        const test::LayoutState third = h.State();
        if (t.makesBReference) first.reference = B;
        const test::LayoutState states[] = {start, first, second, third};
        const int oldest = t.oldest;

        for (int i = 2; i >= 0; --i) {
            h.Undo();
            EXPECT_EQ(h.State(), states[std::max(i, oldest)]) << t.name << ", undo to " << i;
        }
        test::ExpectWindowsAgree(h.p(), t.name);
        EXPECT_FALSE(h.d().mnuUndo.Enabled()) << t.name;
        EXPECT_TRUE(h.d().mnuRedo.Enabled()) << t.name;
        for (int i = oldest + 1; i <= 3; ++i) {
            h.Redo();
            EXPECT_EQ(h.State(), states[i]) << t.name << ", redo to " << i;
        }
        EXPECT_FALSE(h.d().mnuRedo.Enabled()) << t.name;
        test::ExpectWindowsAgree(h.p(), t.name);

        h.Undo();
        h.Undo();
        ASSERT_TRUE(h.d().mnuRedo.Enabled()) << t.name;
        h.Drag(D, 7000, 500);
        EXPECT_FALSE(h.d().mnuRedo.Enabled()) << t.name;
        EXPECT_FALSE(h.d().History().CanRedo()) << t.name;
        h.Undo();
        EXPECT_EQ(h.State(), first) << t.name;
    }
}

// Each caption names the change it takes back or does again, from the
// messages file where it has the name.
TEST(History, TheCaptionsNameTheChange) {
    History h;
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Last Change");
    EXPECT_EQ(h.d().mnuRedo.Caption(), "&Redo Last Change");
    h.d().ctlcmdkeys_KeyUp(D, KeyCode::Right, ShiftState::Alt);
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Resize Key");
    h.Group();
    h.p().main.Align[Edge::Left].UserClick();
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Align Left");
    h.Undo();
    EXPECT_EQ(h.d().mnuRedo.Caption(), "&Redo Align Left");
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Resize Key");

    ASSERT_TRUE(
        h.p().messages.Parse(":mnuUndo.Named\nZurück: %1\n:mnuRedo\nWieder\n:Change.AlignLeft\nLinks & bündig\n"));
    h.d().ApplyHistoryTexts();
    EXPECT_EQ(h.d().mnuRedo.Caption(), "&Redo Links && bündig");  // the name's "&" is no access key
    EXPECT_EQ(h.d().mnuUndo.Caption(), "Zurück: Resize Key");
    h.Redo();
    EXPECT_EQ(h.d().mnuUndo.Caption(), "Zurück: Links && bündig");
    EXPECT_EQ(h.d().mnuRedo.Caption(), "Wieder");
}

// Each button names its own change in the Undo caption: the first and the
// last of every row, so that a change added to the list moves no name.
TEST(History, EachButtonNamesItsOwnChange) {
    const MessageTable english;
    const struct {
        EditChange change;
        const char* name;
    } cases[] = {
        {ButtonChange(AlignChanges, Edge::Left), "Align Left"},
        {ButtonChange(AlignChanges, Edge::Bottom), "Align Bottom"},
        {ButtonChange(AdjustChanges, 0), "Adjust Height"},
        {ButtonChange(AdjustChanges, 2), "Adjust Size"},
        {ButtonChange(CompressChanges, Edge::Left), "Compress Column Align Left"},
        {ButtonChange(CompressChanges, Edge::Bottom), "Compress Row Align Bottom"},
        {ButtonChange(ExpandChanges, Edge::Left), "Fill Column Align Left"},
        {ButtonChange(ExpandChanges, Edge::Bottom), "Fill Row Align Bottom"},
        {ButtonChange(SizingChanges, ManualCommand::DesignSize), "Change Design Mode Key Size"},
        {ButtonChange(SizingChanges, ManualCommand::MinimumSize), "Set Minimum Keyboard Size"},
        // No such button: a change without a name.
        {ButtonChange(AdjustChanges, 3), ""},
        {ButtonChange(AlignChanges, -1), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeName(english, c.change), c.name) << c.name;
}

// A click that moves nothing leaves no change to undo, and neither does a
// press in Select Keys mode that only selects.
TEST(History, AChangeThatChangedNothingIsNotKept) {
    History h;
    h.Click(A);
    EXPECT_FALSE(h.d().mnuUndo.Enabled());
    h.Drag(A, 5000, 3000);
    h.Click(B);
    EXPECT_EQ(h.d().History().UndoCount(), 1u);
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Move Key");
    h.p().main.Selection.UserClick();
    h.Click(C);
    EXPECT_EQ(h.d().History().UndoCount(), 1u);
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Move Key");
    // A group tool that finds the keys where it would put them.
    h.Click(A);
    h.p().main.Align[Edge::Top].UserClick();
    const std::size_t entries = h.d().History().UndoCount();
    h.p().main.Align[Edge::Top].UserClick();
    EXPECT_EQ(h.d().History().UndoCount(), entries);
}

// Successive nudges of one key with one arrow and the same modifiers, with
// nothing else done between them, are one step; letting go of a modifier
// is nothing else. Another arrow, other modifiers, another key or a change
// between them starts a step of its own.
TEST(History, NudgesOfOneKeyInOneDirectionAreOneStep) {
    struct Nudge {
        KeyIndex key;
        int keyCode, shift;
    };
    const int Ctrl = ShiftState::Ctrl;
    struct Case {
        const char* name;
        std::vector<Nudge> nudges;
        std::size_t steps;
    } cases[] = {
        {"Ctrl+Right five times",
         {{A, KeyCode::Right, Ctrl},
          {A, KeyCode::Right, Ctrl},
          {A, KeyCode::Right, Ctrl},
          {A, KeyCode::Right, Ctrl},
          {A, KeyCode::Right, Ctrl}},
         1},
        {"Ctrl let go between", {{A, KeyCode::Right, Ctrl}, {A, KeyCode::Control, 0}, {A, KeyCode::Right, Ctrl}}, 1},
        {"right, then down", {{A, KeyCode::Right, Ctrl}, {A, KeyCode::Right, Ctrl}, {A, KeyCode::Down, Ctrl}}, 2},
        {"right twice, then left", {{A, KeyCode::Right, Ctrl}, {A, KeyCode::Right, Ctrl}, {A, KeyCode::Left, Ctrl}}, 2},
        {"a move, then a resize", {{A, KeyCode::Right, Ctrl}, {A, KeyCode::Right, ShiftState::Alt}}, 2},
        {"two keys", {{A, KeyCode::Down, Ctrl}, {B, KeyCode::Down, Ctrl}, {A, KeyCode::Down, Ctrl}}, 3},
        {"Ctrl+Shift shrinks, three times",
         {{A, KeyCode::Left, Ctrl | ShiftState::Shift},
          {A, KeyCode::Left, Ctrl | ShiftState::Shift},
          {A, KeyCode::Left, Ctrl | ShiftState::Shift}},
         1},
    };
    for (const Case& c : cases) {
        History h;
        const test::LayoutState start = h.State();
        for (const Nudge& n : c.nudges) h.d().ctlcmdkeys_KeyUp(n.key, n.keyCode, n.shift);
        EXPECT_NE(h.State(), start) << c.name;
        EXPECT_EQ(h.d().History().UndoCount(), c.steps) << c.name;
        for (std::size_t i = 0; i < c.steps; ++i) h.Undo();
        EXPECT_EQ(h.State(), start) << c.name;
        EXPECT_FALSE(h.d().mnuUndo.Enabled()) << c.name;
    }
    // A change between two nudges, undone, still parts them.
    History h;
    h.d().ctlcmdkeys_KeyUp(A, KeyCode::Right, Ctrl);
    h.Drag(C, 5000, 3000);
    h.Undo();
    h.d().ctlcmdkeys_KeyUp(A, KeyCode::Right, Ctrl);
    EXPECT_EQ(h.d().History().UndoCount(), 2u);
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Move Key");
    // A nudge against the margin moves nothing and is no step.
    History edge;
    edge.Place(A, 15, 300, 900, 420);
    edge.d().ClearHistory();
    edge.d().ctlcmdkeys_KeyUp(A, KeyCode::Left, Ctrl);
    EXPECT_FALSE(edge.d().mnuUndo.Enabled());
}

// Selecting is no change of the layout: a click, the Space bar, the
// selection toggles, the template options and Esc record no step and leave
// the layout as changed as it was.
TEST(History, SelectionChangesAreNoSteps) {
    const std::function<void(History&)> selections[] = {
        [](History& h) { h.Click(A); },
        [](History& h) { h.d().ctlcmdkeys_KeyUp(A, KeyCode::Space, 0); },
        [](History& h) { h.d().ctlcmdkeys_KeyUp(A, KeyCode::Tab, 0); },
        [](History& h) { h.Group(); },
        [](History& h) {
            h.Group();
            h.p().main.SelectionAll.UserClick();
        },
        [](History& h) {
            h.Group();
            h.p().main.optTemplate[1].UserClick();
        },
        [](History& h) {
            h.Group();
            h.d().ctlcmdkeys_KeyUp(B, KeyCode::Escape, 0);
        },
    };
    for (bool saved : {true, false}) {
        int i = 0;
        for (const auto& select : selections) {
            SCOPED_TRACE(i++);
            History h;
            if (saved) {
                h.platform.dialogAnswers.push_back("/layouts/l.cfg");
                h.p().main.mnuFileSaveAs.UserClick();
                ASSERT_FALSE(h.doc().Changed);
            } else {
                h.Drag(D, 5000, 3000);
            }
            const std::size_t steps = h.d().History().UndoCount();
            select(h);
            EXPECT_EQ(h.d().History().UndoCount(), steps);
            EXPECT_EQ(h.doc().Changed, !saved);
        }
    }
}

// The history alone, on states told apart by their window width: what each
// sequence of changes leaves to undo, newest first.
TEST(EditHistory, WhatIsLeftToUndo) {
    const auto state = [](int n) {
        UndoSnapshot s;
        s.windowWidth = static_cast<float>(n);
        return s;
    };
    struct Case {
        const char* name;
        int levels;
        // Records changes; gives the state the layout is in at the end.
        std::function<int(EditHistory&)> run;
        std::vector<int> undoesTo;
    } cases[] = {
        {"each change goes back to the state before it",
         100,
         [&](EditHistory& h) {
             h.Record(state(0), EditChange::MoveKey);
             h.Record(state(1), EditChange::ResizeKey);
             return 2;
         },
         {1, 0}},
        {"a change that ended with nothing changed is forgotten",
         100,
         [&](EditHistory& h) {
             h.Record(state(0), EditChange::MoveKey);
             h.Record(state(1), EditChange::AlignTop);
             h.Settle(state(1));
             return 1;
         },
         {0}},
        // Not settled: the next change finds it empty and drops it, so that
        // it takes no level from a change that did something.
        {"an empty change is dropped at the next change",
         2,
         [&](EditHistory& h) {
             h.Record(state(0), EditChange::MoveKey);
             h.Record(state(1), EditChange::AlignTop);
             h.Record(state(1), EditChange::ResizeKey);
             return 2;
         },
         {1, 0}},
        {"the limit forgets the oldest change",
         2,
         [&](EditHistory& h) {
             for (int i = 0; i < 3; ++i) h.Record(state(i), EditChange::MoveKey);
             return 3;
         },
         {2, 1}},
        {"one level keeps the newest snapshot alone",
         1,
         [&](EditHistory& h) {
             h.Record(state(0), EditChange::MoveKey);
             h.Record(state(1), EditChange::MoveKey);
             return 2;
         },
         {1}},
    };
    for (const Case& c : cases) {
        EditHistory h(c.levels);
        int now = c.run(h);
        EXPECT_EQ(h.UndoCount(), c.undoesTo.size()) << c.name;
        for (const int expected : c.undoesTo) {
            const std::optional<UndoSnapshot> back = h.Undo(state(now));
            ASSERT_TRUE(back) << c.name << ", undo to " << expected;
            EXPECT_EQ(back->windowWidth, static_cast<float>(expected)) << c.name;
            now = expected;
        }
        EXPECT_FALSE(h.Undo(state(now))) << c.name;
    }
}

TEST(History, TheLimitForgetsTheOldestChange) {
    History h;
    h.d().SetUndoLevels(3);
    std::vector<test::LayoutState> states{h.State()};
    for (int i = 1; i <= 5; ++i) {
        h.Drag(A, 1000.0f * static_cast<float>(i), 2000);
        states.push_back(h.State());
    }
    for (int i = 0; i < 3; ++i) h.Undo();
    EXPECT_EQ(h.State(), states[2]);
    EXPECT_FALSE(h.d().mnuUndo.Enabled());
    h.Undo();
    EXPECT_EQ(h.State(), states[2]);
}

// One level is the single snapshot: a second change replaces it, Undo uses
// it up, and there is no redo.
TEST(History, OneLevelIsTheSingleSnapshot) {
    History h;
    h.d().SetUndoLevels(1);
    EXPECT_FALSE(h.d().mnuRedo.Visible());
    h.Drag(A, 5000, 3000);
    const test::LayoutState afterFirst = h.State();
    h.Drag(B, 5000, 1500);
    h.Undo();
    EXPECT_EQ(h.State(), afterFirst);
    EXPECT_FALSE(h.d().mnuUndo.Enabled());
    EXPECT_FALSE(h.d().mnuRedo.Enabled());
    const int beeps = h.platform.beeps;
    h.d().Form_KeyUp(KeyCode::Y, ShiftState::Ctrl);
    EXPECT_EQ(h.State(), afterFirst);
    EXPECT_EQ(h.platform.beeps, beeps);
    // A click that moves nothing still replaces the snapshot.
    h.Click(A);
    EXPECT_TRUE(h.d().mnuUndo.Enabled());
}

TEST(History, TheSettingGivesTheLevels) {
    struct Case {
        const char* text;
        int levels;
    } cases[] = {{"", 100},   {"1", 1},     {" 5 ", 5},       {"0", 100},
                 {"-3", 100}, {"12x", 100}, {"20000", 10000}, {"99999999999999999999", 10000}};
    for (const Case& t : cases) EXPECT_EQ(EditHistory::LevelsFromSetting(t.text), t.levels) << t.text;

    test::ProgramHarness harness;
    harness.platform.settings[{"TPBDesigner", "Settings", "UndoLevels"}] = "1";
    ASSERT_EQ(harness.Start(), StartResult::Run);
    EXPECT_EQ(harness.program->designer.History().Levels(), 1);
    EXPECT_FALSE(harness.program->designer.mnuRedo.Visible());
    test::StartedProgram plain;
    EXPECT_EQ(plain.d().History().Levels(), 100);
    EXPECT_TRUE(plain.d().mnuRedo.Visible());
}

// Undoing back to the state of the file makes the layout unchanged; any
// other state is changed.
TEST(History, ChangedFollowsTheStateOfTheFile) {
    History h;
    h.platform.dialogAnswers.push_back("/layouts/l.cfg");
    h.p().main.mnuFileSaveAs.UserClick();
    ASSERT_FALSE(h.doc().Changed);
    h.Drag(A, 5000, 3000);
    h.Group();
    h.p().main.Align[Edge::Left].UserClick();
    ASSERT_TRUE(h.doc().Changed);
    h.Undo();  // the align
    ASSERT_TRUE(h.doc().Changed);
    h.Undo();  // the drag; the selections were no steps
    EXPECT_FALSE(h.doc().Changed);
    h.Redo();
    EXPECT_TRUE(h.doc().Changed);
    h.Undo();
    EXPECT_FALSE(h.doc().Changed);
    // Saved further on: the state there is the file's now.
    for (int i = 0; i < 2; ++i) h.Redo();
    h.p().main.mnuFileSave.UserClick();
    h.Undo();
    EXPECT_TRUE(h.doc().Changed);
    h.Redo();
    EXPECT_FALSE(h.doc().Changed);
}

// A change the history does not record (an option of the on-screen
// keyboard), made to the saved layout, leaves no state that is the file's.
TEST(History, AnUnrecordedChangeToTheSavedLayoutIsNeverUnchanged) {
    const std::function<void(History&)> unrecorded[] = {
        [](History& h) { h.p().main.mnuOptionsAllowResize.UserClick(); },
    };
    for (const auto& change : unrecorded) {
        History h;
        h.platform.dialogAnswers.push_back("/layouts/l.cfg");
        h.p().main.mnuFileSaveAs.UserClick();
        change(h);
        ASSERT_TRUE(h.doc().Changed);
        h.Drag(B, 5000, 3000);
        h.Undo();
        EXPECT_TRUE(h.doc().Changed);
        h.Redo();
        h.Undo();
        EXPECT_TRUE(h.doc().Changed);
    }
}

// Saving under another name: going back keeps the new name.
TEST(History, UndoKeepsTheNameTheLayoutWasSavedUnder) {
    History h;
    h.platform.dialogAnswers.push_back("/layouts/a.cfg");
    h.p().main.mnuFileSaveAs.UserClick();
    h.Drag(A, 5000, 3000);
    h.platform.dialogAnswers.push_back("/layouts/b.cfg");
    h.p().main.mnuFileSaveAs.UserClick();
    ASSERT_TRUE(h.d().mnuUndo.Enabled());
    h.Undo();
    EXPECT_EQ(h.doc().FileName, "/layouts/b.cfg");
    EXPECT_TRUE(h.doc().Changed);
}

// New and Open start without a history; Cancel All Changes keeps only
// itself.
TEST(History, NewOpenAndCancelAllChangesEndTheHistory) {
    History h;
    h.platform.dialogAnswers.push_back("/layouts/l.cfg");
    h.p().main.mnuFileSaveAs.UserClick();
    h.Drag(A, 5000, 3000);
    h.Drag(B, 5000, 1500);
    const test::LayoutState beforeCancel = h.State();
    h.platform.answers.push_back(MsgResult::OK);
    h.p().main.mnuFileCancel.UserClick();
    EXPECT_EQ(h.d().History().UndoCount(), 1u);
    EXPECT_EQ(h.d().mnuUndo.Caption(), "&Undo Cancel All Changes");
    EXPECT_FALSE(h.doc().Changed);
    h.Undo();
    EXPECT_EQ(h.State(), beforeCancel);
    EXPECT_TRUE(h.doc().Changed);
    EXPECT_FALSE(h.d().mnuUndo.Enabled());

    h.platform.answers.push_back(MsgResult::No);  // no saving first
    h.p().main.mnuFileNew.UserClick();
    EXPECT_FALSE(h.d().mnuUndo.Enabled());
    EXPECT_FALSE(h.d().mnuRedo.Enabled());
    h.Place(A, 300, 300, 900, 420);
    h.Drag(A, 5000, 3000);
    h.platform.answers.push_back(MsgResult::No);
    h.platform.dialogAnswers.push_back("/layouts/l.cfg");
    h.p().main.mnuFileOpen.UserClick();
    EXPECT_EQ(h.doc().FileName, "/layouts/l.cfg");
    EXPECT_FALSE(h.d().mnuUndo.Enabled());
}

// Redo from a preview first returns to the design, as Undo does; Ctrl+Y
// and Ctrl+Shift+Z redo from either window and from a key, and beep in a
// preview.
TEST(History, RedoFromAPreviewAndItsKeys) {
    History h;
    h.Drag(A, 5000, 3000);
    const test::LayoutState moved = h.State();
    h.Undo();
    h.p().main.chkShow[1].UserClick();
    ASSERT_EQ(h.doc().DisplayMode, 1);
    const int beeps = h.platform.beeps;
    h.d().Form_KeyUp(KeyCode::Y, ShiftState::Ctrl);
    h.p().main.Form_KeyUp(KeyCode::Z, ShiftState::Ctrl | ShiftState::Shift);
    EXPECT_EQ(h.platform.beeps, beeps + 2);
    h.Redo();
    EXPECT_EQ(h.doc().DisplayMode, 0);
    EXPECT_TRUE(h.p().main.chkShow[0].Value());
    EXPECT_EQ(h.State(), moved);

    const std::function<void(int, int)> sources[] = {
        [&h](int key, int shift) { h.d().Form_KeyUp(key, shift); },
        [&h](int key, int shift) { h.p().main.Form_KeyUp(key, shift); },
        [&h](int key, int shift) { h.d().ctlcmdkeys_KeyUp(B, key, shift); },
    };
    for (const auto& release : sources) {
        release(KeyCode::Z, ShiftState::Ctrl);
        EXPECT_NE(h.State(), moved);
        release(KeyCode::Y, ShiftState::Ctrl);
        EXPECT_EQ(h.State(), moved);
        release(KeyCode::Z, ShiftState::Ctrl);
        release(KeyCode::Z, ShiftState::Ctrl | ShiftState::Shift);
        EXPECT_EQ(h.State(), moved);
    }
}

}  // namespace
}  // namespace tpb
