// "Undo Last Change": one level, what it keeps and what puts it back.
#include <gtest/gtest.h>

#include <functional>

#include "support/LayoutState.h"
#include "support/ThreeKeys.h"

namespace tpb {
namespace {

constexpr KeyIndex A = test::KeyA, B = test::KeyB, C = test::KeyC;

// The single level of undo: the history set to one level.
struct Undoing : test::ThreeKeys {
    Undoing() { d().SetUndoLevels(1); }
    // A change that takes no snapshot, as a key moved by the program.
    void ChangeMore() {
        doc().keys[C].Move(6000, 2400, 1200, 600);
        doc().RecordKeyDesign(C);
        doc().TabCounter = 40;
    }
    void Undo() { program->designer.mnuUndo.UserClick(); }
};

// Each command that takes a snapshot: undo after it, and after more changes,
// gives back the layout as it was just before the command.
TEST(Undo, EachCommandThatTakesASnapshotCanBeUndone) {
    struct Case {
        const char* name;
        std::function<void(Undoing&)> before;   // sets the scene, not undone
        std::function<void(Undoing&)> command;  // takes the snapshot
    } cases[] = {
        {"press and drag a key", [](Undoing&) {},
         [](Undoing& u) {
             u.Press(A);
             u.DropAt(A, 5000, 3000);
         }},
        {"uncheck a key", [](Undoing&) {}, [](Undoing& u) { u.p().main.chkKey[B].UserClick(); }},
        {"Select All over a group",
         [](Undoing& u) {
             u.p().main.Selection.UserClick();
             u.Click(A);
             u.Click(B);
         },
         [](Undoing& u) { u.p().main.SelectionAll.UserClick(); }},
        {"Template Last over a group",
         [](Undoing& u) {
             u.p().main.Selection.UserClick();
             u.Click(B);
             u.Click(C);
         },
         [](Undoing& u) { u.p().main.optTemplate[1].UserClick(); }},
        {"Select Keys unchecked over a group",
         [](Undoing& u) {
             u.p().main.Selection.UserClick();
             u.Click(C);
             u.Click(A);
         },
         [](Undoing& u) { u.p().main.Selection.UserClick(); }},
        {"Cancel All Changes",
         [](Undoing& u) {
             u.platform.dialogAnswers.push_back("/layouts/l.cfg");
             u.p().main.mnuFileSaveAs.UserClick();
             u.doc().keys[A].Move(3000, 1500, 900, 420);
             u.doc().RecordKeyDesign(A);
             u.doc().Changed = true;
         },
         [](Undoing& u) {
             u.platform.answers.push_back(MsgResult::OK);
             u.p().main.mnuFileCancel.UserClick();
         }},
    };
    for (const Case& t : cases) {
        Undoing u;
        t.before(u);
        test::LayoutState expected = test::StateOf(u.p());
        t.command(u);
        ASSERT_TRUE(u.d().mnuUndo.Enabled()) << t.name;
        // Unchecking makes the key the reference key before the snapshot.
        if (std::string(t.name) == "uncheck a key") expected.reference = B;
        u.ChangeMore();
        const bool changed = u.doc().Changed;
        u.Undo();
        EXPECT_EQ(test::StateOf(u.p()), expected) << t.name;
        EXPECT_FALSE(u.d().mnuUndo.Enabled()) << t.name;
        EXPECT_EQ(u.doc().Changed, changed) << t.name;  // undo leaves Changed alone
        EXPECT_EQ(u.doc().DisplayMode, 0) << t.name;
        test::ExpectWindowsAgree(u.p(), t.name);
        // The design records follow the restored keys.
        EXPECT_EQ(static_cast<const KeyGeometry&>(u.doc().KeyDesignRecords[C]), KeyGeometry::Of(u.doc().keys[C]))
            << t.name;
    }
}

TEST(Undo, OnlyTheLastChangeIsUndone) {
    Undoing u;
    u.Press(A);
    u.DropAt(A, 5000, 3000);
    const test::LayoutState afterFirst = test::StateOf(u.p());
    u.Press(B);
    u.DropAt(B, 5000, 1500);
    u.Undo();
    EXPECT_EQ(test::StateOf(u.p()), afterFirst);
    EXPECT_FALSE(u.d().mnuUndo.Enabled());
    // Ctrl+Z with nothing to undo does nothing.
    u.p().main.Form_KeyUp(KeyCode::Z, ShiftState::Ctrl);
    EXPECT_EQ(test::StateOf(u.p()), afterFirst);
}

TEST(Undo, AnUncheckedKeyComesBackWithItsPlaceInTheTabOrder) {
    Undoing u;
    const int tabIndex = u.doc().keys[B].TabIndex();
    const int counter = u.doc().TabCounter;
    u.p().main.chkKey[B].UserClick();
    ASSERT_FALSE(u.doc().keys[B].Visible());
    ASSERT_EQ(u.doc().keys[C].TabIndex(), tabIndex);  // C moved up
    u.d().Form_KeyUp(KeyCode::Z, ShiftState::Ctrl);
    EXPECT_TRUE(u.doc().keys[B].Visible());
    EXPECT_TRUE(u.p().main.chkKey[B].Checked());
    EXPECT_EQ(u.doc().keys[B].TabIndex(), tabIndex);
    EXPECT_TRUE(u.doc().keys[B].TabStop());
    EXPECT_EQ(u.doc().TabCounter, counter);
}

TEST(Undo, AGroupComesBackWithItsTemplateMarksAndToggle) {
    Undoing u;
    u.p().main.optTemplate[1].UserClick();
    u.p().main.Selection.UserClick();
    u.Click(C);
    u.Click(A);
    u.Click(B);
    u.p().main.optTemplate[0].UserClick();  // discards the group
    ASSERT_TRUE(u.p().selection.SelectedKeys.empty());
    u.Undo();
    EXPECT_EQ(u.p().selection.SelectedKeys, (std::vector<KeyIndex>{C, A, B}));
    EXPECT_TRUE(u.p().selection.TemplateLast);
    EXPECT_TRUE(u.p().main.optTemplate[1].Value());
    EXPECT_EQ(u.doc().keys[B].BackColor(), Colors::Template);
    EXPECT_EQ(u.doc().keys[C].BackColor(), Colors::Selected);
    EXPECT_TRUE(u.p().main.Selection.Checked());
    EXPECT_EQ(u.p().main.Selection.BackColor(), Colors::Template);
    EXPECT_TRUE(u.p().selection.SelectKeysMode);
}

TEST(Undo, TheLetterKeysTakeTheFontOfTheSnapshot) {
    Undoing u;
    u.Press(A);
    u.DropAt(A, 5000, 3000);
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) u.doc().keys[k].SetFontName("Courier");
    u.doc().KeyFont.name = "Courier";
    u.Undo();
    EXPECT_EQ(u.doc().keys[FirstLetterKey].Font().name, "MS Sans Serif");
    EXPECT_EQ(u.doc().keys[LastLetterKey].Font().name, "MS Sans Serif");
    EXPECT_EQ(u.doc().KeyFont, KeyFontSpec{});
}

// Z in a preview beeps, whatever is held with it; the menu command in a
// preview first goes back to the design.
TEST(Undo, PreviewsBeepAtZAndTheMenuReturnsToTheDesign) {
    Undoing u;
    u.Press(A);
    u.DropAt(A, 5000, 3000);
    const test::LayoutState before = test::StateOf(u.p());
    u.Press(B);
    u.DropAt(B, 5000, 1500);
    u.p().main.chkShow[1].UserClick();
    ASSERT_EQ(u.doc().DisplayMode, 1);
    for (int shift : {0, ShiftState::Ctrl, ShiftState::Shift | ShiftState::Ctrl}) {
        const int beeps = u.platform.beeps;
        u.d().Form_KeyUp(KeyCode::Z, shift);
        u.d().ctlcmdkeys_KeyUp(A, KeyCode::Z, shift);
        u.p().main.Form_KeyUp(KeyCode::Z, shift);
        EXPECT_EQ(u.platform.beeps, beeps + 3) << shift;
    }
    ASSERT_TRUE(u.d().mnuUndo.Enabled());
    u.Undo();
    EXPECT_EQ(u.doc().DisplayMode, 0);
    EXPECT_TRUE(u.p().main.chkShow[0].Value());
    test::LayoutState after = test::StateOf(u.p());
    EXPECT_EQ(after.keys, before.keys);
    test::ExpectWindowsAgree(u.p(), "after undo from a preview");
}

TEST(Undo, NothingHappensWhileAKeyIsDragged) {
    Undoing u;
    u.Press(A);
    u.DropAt(A, 5000, 3000);
    u.Press(B);  // the drag of B begins
    ASSERT_TRUE(u.d().State().DragInProgress());
    const test::LayoutState during = test::StateOf(u.p());
    u.Undo();
    EXPECT_EQ(test::StateOf(u.p()), during);
}

}  // namespace
}  // namespace tpb
