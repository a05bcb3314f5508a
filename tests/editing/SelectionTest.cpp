// Select Keys, Select All, the template key and the colour marks.
#include <gtest/gtest.h>

#include "support/LayoutState.h"
#include "support/ThreeKeys.h"

namespace tpb {
namespace {

constexpr KeyIndex A = test::KeyA, B = test::KeyB, C = test::KeyC;

// Adds two shortcuts to the three-key fixture: the back colour a key has in the document, and the
// program's one shared GroupSelection.
struct Selecting : test::ThreeKeys {
    Color ColorOf(KeyIndex k) { return program->doc.keys[k].BackColor(); }
    GroupSelection& sel() { return program->selection; }
};

TEST(Selection, TheTemplateIsTheFirstOrTheLastKeySelected) {
    // templateLast picks the second template option before the mode starts, and list is the
    // expected SelectedKeys in click order. For example, templateLast with clicks A, B, C, B
    // removes B on its second click, which leaves {A, C} with C as template.
    struct Case {
        bool templateLast;
        std::vector<KeyIndex> clicks;
        std::vector<KeyIndex> list;
        KeyIndex yellow;
    } cases[] = {
        {false, {A, B, C}, {A, B, C}, A},
        {true, {A, B, C}, {A, B, C}, C},
        {false, {A, B, C, B}, {A, C}, A},     // unselecting a red key
        {true, {A, B, C, B}, {A, C}, C},
        {false, {A, B, A}, {A, B}, A},        // a press on the template changes nothing
        {true, {A, B, B}, {A, B}, B},
    };
    for (const Case& t : cases) {
        Selecting s;
        // The template option must be set before Select Keys starts, because choosing a template
        // while a group exists ends the group (see the last test).
        if (t.templateLast) s.p().main.optTemplate[1].UserClick();
        s.p().main.Selection.UserClick();
        ASSERT_TRUE(s.sel().SelectKeysMode);
        EXPECT_EQ(s.p().main.Selection.BackColor(), Colors::Template);
        for (KeyIndex k : t.clicks) s.Click(k);
        EXPECT_EQ(s.sel().SelectedKeys, t.list);
        EXPECT_EQ(s.sel().TemplateKey(), t.yellow);
        for (KeyIndex k : {A, B, C}) {
            const bool listed = std::find(t.list.begin(), t.list.end(), k) != t.list.end();
            // Only the template key has the Template colour. The other listed keys are Selected
            // and any key off the list is back to the button face.
            const Color expected = k == t.yellow ? Colors::Template : listed ? Colors::Selected : ButtonFace();
            EXPECT_EQ(s.ColorOf(k), expected) << "key " << k;
        }
        test::ExpectWindowsAgree(s.p(), "after the clicks");
    }
}

TEST(Selection, TheSpaceBarStartsSelectsAndEnds) {
    Selecting s;
    frmDesigner& d = s.d();
    // B becomes the group's first key, so it takes the Template colour even though the template
    // option is left unset.
    d.ToggleKey(B, true);  // neither mode on: Select Keys starts with B as template
    EXPECT_TRUE(s.p().main.Selection.Checked());
    EXPECT_EQ(s.sel().SelectedKeys, std::vector<KeyIndex>{B});
    EXPECT_EQ(s.ColorOf(B), Colors::Template);
    d.ToggleKey(C, true);
    EXPECT_EQ(s.ColorOf(C), Colors::Selected);
    d.ToggleKey(B, true);  // on the template: the mode ends, every mark goes
    EXPECT_FALSE(s.p().main.Selection.Checked());
    EXPECT_FALSE(s.sel().SelectKeysMode);
    EXPECT_TRUE(s.sel().SelectedKeys.empty());
    EXPECT_EQ(s.ColorOf(B), ButtonFace());
    EXPECT_EQ(s.ColorOf(C), ButtonFace());
    // In Select All mode the Space bar ends that mode.
    s.p().main.SelectionAll.UserClick();
    d.ToggleKey(A, true);
    EXPECT_FALSE(s.p().main.SelectionAll.Checked());
    EXPECT_FALSE(s.sel().SelectAllMode);
    EXPECT_EQ(s.ColorOf(A), ButtonFace());
}

// C is hidden first, so Select All must skip it. Placing the Buffer key also brings its display
// box, which follows it in slot order.
TEST(Selection, SelectAllTakesTheShownKeysInSlotOrder) {
    for (bool buffer : {false, true}) {
        Selecting s;
        s.p().main.chkKey[C].SetValue(0);
        if (buffer) s.Place(BufferKey, 300, 1500, 900, 420);
        s.p().main.SelectionAll.UserClick();
        std::vector<KeyIndex> expected{A, B};
        if (buffer) expected.insert(expected.end(), {BufferKey, BufferBoxKey});
        EXPECT_EQ(s.sel().SelectedKeys, expected);
        // In Select All every selected key takes the Template colour; none is marked Selected.
        for (KeyIndex k : expected) EXPECT_EQ(s.ColorOf(k), Colors::Template) << k;
        EXPECT_EQ(s.ColorOf(C), ButtonFace());
        test::ExpectWindowsAgree(s.p(), buffer ? "with the Buffer" : "without the Buffer");
        // Ending the mode gives every key its plain colour back: cyan for the
        // Buffer display box.
        s.p().main.SelectionAll.UserClick();
        EXPECT_TRUE(s.sel().SelectedKeys.empty());
        if (buffer) {
            EXPECT_EQ(s.ColorOf(BufferBoxKey), Colors::BufferBox);
        }
        EXPECT_EQ(s.ColorOf(A), ButtonFace());
    }
}

// C carries the Critical colour before the group is built, and ClearSelect must not reset it to
// the button face.
TEST(Selection, EndingTheSelectionLeavesCriticalKeysGreen) {
    Selecting s;
    s.p().doc.keys[C].SetBackColor(Colors::Critical);
    s.p().main.Selection.UserClick();
    s.Click(A);
    s.Click(B);
    s.d().ClearSelect();
    EXPECT_EQ(s.ColorOf(A), ButtonFace());
    EXPECT_EQ(s.ColorOf(B), ButtonFace());
    EXPECT_EQ(s.ColorOf(C), Colors::Critical);
    // ClearSelect leaves the toggle's check alone: only its colour goes.
    EXPECT_TRUE(s.p().main.Selection.Checked());
    // A back colour of 0 here is the expected value once ClearSelect has removed the toggle's
    // Template colour.
    EXPECT_EQ(s.p().main.Selection.BackColor(), 0u);
}

// Select All fills the group with all three keys, and starting Select Keys must turn Select All
// off and empty that group. Choosing the template afterwards also ends Select Keys.
TEST(Selection, OneModeEndsTheOtherAndTheTemplateChoiceEndsTheGroup) {
    Selecting s;
    s.p().main.SelectionAll.UserClick();
    ASSERT_EQ(s.sel().SelectedKeys.size(), 3u);
    s.p().main.Selection.UserClick();
    EXPECT_FALSE(s.p().main.SelectionAll.Checked());
    EXPECT_FALSE(s.sel().SelectAllMode);
    EXPECT_TRUE(s.sel().SelectKeysMode);
    EXPECT_TRUE(s.sel().SelectedKeys.empty());
    EXPECT_EQ(s.ColorOf(A), ButtonFace());
    s.Click(A);
    s.Click(B);
    s.p().main.optTemplate[1].UserClick();
    EXPECT_TRUE(s.sel().TemplateLast);
    EXPECT_FALSE(s.p().main.Selection.Checked());
    EXPECT_FALSE(s.sel().SelectKeysMode);
    EXPECT_TRUE(s.sel().SelectedKeys.empty());
    test::ExpectWindowsAgree(s.p(), "after the template choice");
}

}  // namespace
}  // namespace tpb
