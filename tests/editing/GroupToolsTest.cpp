// The group tools of "Select and Modify Keys": Align Edges, Adjust Size,
// Compress Spacing and Expand Keys, driven through their buttons.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/LayoutState.h"
#include "support/ThreeKeys.h"

namespace tpb {
namespace {

using test::Rect;
using test::RectOf;

// D and E are two more keys beside the fixture's three, used in the five-key compress case.
constexpr KeyIndex A = test::KeyA, B = test::KeyB, C = test::KeyC, D = 23, E = 24;

// A key and its rectangle; the same form serves as the place set before a tool runs and the place
// expected after it.
struct KeyPlace {
    KeyIndex key;
    Rect rect;
};

// With the single level of undo, whose snapshot the tests look at.
struct Tools : test::ThreeKeys {
    // With one level, NewestState is the only snapshot; Snapshot copies it out, or gives nullopt
    // when there is none, so a test can compare it before and after a click.
    Tools() { d().SetUndoLevels(1); }
    std::optional<UndoSnapshot> Snapshot() {
        const UndoSnapshot* s = d().History().NewestState();
        return s != nullptr ? std::optional<UndoSnapshot>(*s) : std::nullopt;
    }
    // Puts the keys in place, then picks them one by one in Select Keys mode.
    void SelectPlaced(const std::vector<KeyPlace>& keys, const std::vector<KeyIndex>& order, bool templateLast) {
        for (const KeyPlace& k : keys) Place(k.key, k.rect.left, k.rect.top, k.rect.width, k.rect.height);
        // optTemplate[1] makes the last key picked the template; otherwise the first one is, as
        // the Align Top case shows with C setting every top to 1500.
        if (templateLast) p().main.optTemplate[1].UserClick();
        p().main.Selection.UserClick();
        for (KeyIndex k : order) Click(k);
        // The order matters because it chooses the template and breaks ties between keys at equal
        // positions.
        ASSERT_EQ(p().selection.SelectedKeys, order);
        // A click's drop may nudge a key off the margin: the places are
        // set again once the group is picked.
        for (const KeyPlace& k : keys) Place(k.key, k.rect.left, k.rect.top, k.rect.width, k.rect.height);
    }
};

// One row of a table. Only the keys listed in expected are checked, so a key left out, such as C
// in the unclamped Align Left case, may end up anywhere.
struct ToolCase {
    const char* name;
    std::vector<KeyPlace> keys;
    std::vector<KeyIndex> order;  // the order of selection
    bool templateLast = false;
    std::function<void(Tools&)> click;
    std::vector<KeyPlace> expected;
};

// Each case gets a fresh fixture on a surface surfaceWidth wide. The spacings are asserted to be
// 15 because every expected number is built from 15-twip gaps. A tool must not beep, must mark the
// layout changed, and must also write each key's new place into its KeyDesignRecords.
void RunCases(const std::vector<ToolCase>& cases, float surfaceWidth = 9000) {
    for (const ToolCase& t : cases) {
        SCOPED_TRACE(t.name);
        Tools u;
        u.d().Me.SetClientSize(surfaceWidth, 4500);
        ASSERT_EQ(u.doc().SpaceX, 15);
        ASSERT_EQ(u.doc().SpaceY, 15);
        u.SelectPlaced(t.keys, t.order, t.templateLast);
        const int beeps = u.platform.beeps;
        t.click(u);
        EXPECT_EQ(u.platform.beeps, beeps);
        EXPECT_TRUE(u.doc().Changed);
        for (const KeyPlace& k : t.expected) {
            EXPECT_EQ(RectOf(u.doc().keys[k.key]), k.rect) << "key " << k.key;
            EXPECT_EQ(static_cast<Rect>(u.doc().KeyDesignRecords[k.key]), k.rect) << "record of key " << k.key;
        }
    }
}

// Buttons by index, as the cases use them: Align 0 to 3 are Left, Right, Top and Bottom; Adjust 0
// to 2 are Height, Width and Both; SpaceAlign 1 is Column Align Right, 2 is Row Align Top and 3 is
// Row Align Bottom.
auto AlignBy(int i) {
    return [i](Tools& u) { u.p().main.Align[static_cast<std::size_t>(i)].UserClick(); };
}
auto AdjustBy(int i) {
    return [i](Tools& u) { u.p().main.Adjust[static_cast<std::size_t>(i)].UserClick(); };
}
auto SpaceBy(int i) {
    return [i](Tools& u) { u.p().main.SpaceAlign[static_cast<std::size_t>(i)].UserClick(); };
}
// Chooses the expand method, then clicks a Fill button.
auto FillBy(int method, int i) {
    // Methods 0, 1 and 2 give the keys the same size, the same change or a proportional size;
    // SpaceFill 0 fills a column aligned left and SpaceFill 2 a row aligned top.
    return [method, i](Tools& u) {
        u.p().main.optFillRow[static_cast<std::size_t>(method)].UserClick();
        u.p().main.SpaceFill[static_cast<std::size_t>(i)].UserClick();
    };
}

// Align Right: A's right edge is 1005 + 900 = 1905, so B, 600 wide, goes to 1305. Align Bottom: A
// ends at 720, so B, 600 high, goes to 120. Adjust Both gives B and C the template's 900 x 420 at
// their own top-left corners.
TEST(GroupTools, AlignEdgesAndAdjustSizeMatchTheTemplate) {
    RunCases({
        {"Align Left, template first: only Left changes",
         {{A, {1005, 300, 900, 420}}, {B, {1500, 900, 600, 300}}, {C, {2700, 1800, 1200, 450}}},
         {A, B, C},
         false,
         AlignBy(0),
         {{A, {1005, 300, 900, 420}}, {B, {1005, 900, 600, 300}}, {C, {1005, 1800, 1200, 450}}}},
        {"Align Right: the right edges meet",
         {{A, {1005, 300, 900, 420}}, {B, {3000, 900, 600, 300}}},
         {A, B},
         false,
         AlignBy(1),
         {{A, {1005, 300, 900, 420}}, {B, {1305, 900, 600, 300}}}},
        {"Align Top, template last",
         {{A, {300, 300, 900, 420}}, {B, {1500, 900, 600, 300}}, {C, {2700, 1500, 900, 600}}},
         {A, B, C},
         true,
         AlignBy(2),
         {{A, {300, 1500, 900, 420}}, {B, {1500, 1500, 600, 300}}, {C, {2700, 1500, 900, 600}}}},
        {"Align Bottom keeps each height",
         {{A, {300, 300, 900, 420}}, {B, {1500, 1500, 600, 600}}},
         {A, B},
         false,
         AlignBy(3),
         {{A, {300, 300, 900, 420}}, {B, {1500, 120, 600, 600}}}},
        {"Align Left pushes a key onto another, unclamped",
         {{A, {0, 300, 900, 420}}, {B, {1500, 300, 600, 300}}, {C, {0, 1500, 600, 300}}},
         {C, B},
         false,
         AlignBy(0),
         {{A, {0, 300, 900, 420}}, {B, {0, 300, 600, 300}}}},
        {"Adjust Height",
         {{A, {300, 300, 900, 420}}, {B, {1500, 900, 600, 300}}},
         {A, B},
         false,
         AdjustBy(0),
         {{A, {300, 300, 900, 420}}, {B, {1500, 900, 600, 420}}}},
        {"Adjust Width",
         {{A, {300, 300, 900, 420}}, {B, {1500, 900, 600, 300}}},
         {A, B},
         false,
         AdjustBy(1),
         {{A, {300, 300, 900, 420}}, {B, {1500, 900, 900, 300}}}},
        {"Adjust Both keeps each top-left corner",
         {{A, {300, 300, 900, 420}}, {B, {1500, 900, 600, 300}}, {C, {2700, 1500, 1200, 600}}},
         {A, B, C},
         false,
         AdjustBy(2),
         {{A, {300, 300, 900, 420}}, {B, {1500, 900, 900, 420}}, {C, {2700, 1500, 900, 420}}}},
    });
}

// Row Align Top with template A at 3000: C, the nearest key on the left, goes to 3000 - 15 - 600 =
// 2385, then B to 1770; on the right, D goes to 3000 + 900 + 15 = 3915, then E to 4530. In the
// third case, keys that would start left of 15 stop there and overlap.
TEST(GroupTools, CompressSpacingPacksAroundTheTemplate) {
    // Column Align Right lines the right edges up at 3900, putting B and C at left 3300, B above
    // at 1500 - 15 - 420 = 1065 and C below at 1935; Row Align Bottom puts B's bottom at the
    // template's 1320, so its top is 1020.
    const Rect t{3000, 900, 900, 420};
    RunCases({
        {"Row Align Top: both sides packed, nearest first",
         {{A, t},
          {B, {500, 300, 600, 420}},
          {C, {2000, 1500, 600, 420}},
          {D, {4200, 600, 600, 420}},
          {E, {5010, 1800, 600, 420}}},
         {A, E, B, D, C},
         false,
         SpaceBy(2),
         {{A, t},
          {C, {2385, 900, 600, 420}},
          {B, {1770, 900, 600, 420}},
          {D, {3915, 900, 600, 420}},
          {E, {4530, 900, 600, 420}}}},
        {"a key at the template's Left goes after it; equal distances keep the selection order",
         {{A, t}, {B, {3000, 1500, 600, 420}}, {C, {4200, 1500, 600, 420}}, {D, {4200, 300, 600, 420}}},
         {A, D, C, B},
         false,
         SpaceBy(2),
         {{B, {3915, 900, 600, 420}}, {D, {4530, 900, 600, 420}}, {C, {5145, 900, 600, 420}}}},
        {"keys before a template near the left edge stop at SpaceX",
         {{A, {300, 900, 900, 420}}, {B, {90, 300, 600, 420}}, {C, {195, 1500, 600, 420}}},
         {A, B, C},
         false,
         SpaceBy(2),
         {{B, {15, 900, 600, 420}}, {C, {15, 900, 600, 420}}}},
        {"Column Align Right stacks the keys SpaceY apart",
         {{A, {3000, 1500, 900, 420}}, {B, {300, 300, 600, 420}}, {C, {6000, 2505, 600, 420}}},
         {A, B, C},
         false,
         SpaceBy(1),
         {{A, {3000, 1500, 900, 420}}, {B, {3300, 1065, 600, 420}}, {C, {3300, 1935, 600, 420}}}},
        {"Row Align Bottom",
         {{A, {3000, 900, 900, 420}}, {B, {300, 300, 600, 300}}},
         {A, B},
         false,
         SpaceBy(3),
         {{B, {2385, 1020, 600, 300}}}},
    });
    // On a surface 6000 wide, B and C would end past the far edge; each is moved to end at 6000 -
    // 15 = 5985, so both start at 5085 and overlap.
    RunCases({{"keys past the far edge end SpaceX inside it, one over the other",
               {{A, {4590, 900, 900, 420}}, {B, {4800, 300, 900, 420}}, {C, {4995, 300, 900, 420}}},
               {A, B, C},
               false,
               SpaceBy(2),
               {{A, {4590, 900, 900, 420}}, {B, {5085, 900, 900, 420}}, {C, {5085, 900, 900, 420}}}}},
             6000);
}

TEST(GroupTools, ExpandKeysFillsTheSpanByEachMethod) {
    // Method 0 on this row: the span runs from A's left at 0 to C's right at 3000; taking away two
    // 15-twip gaps leaves 2970, so each key gets 990, at 0, 1005 and 2010.
    const std::vector<KeyPlace> row900 = {
        {A, {0, 300, 900, 420}}, {B, {1200, 300, 600, 420}}, {C, {2100, 300, 900, 420}}};
    // Method 1 adds the same (2970 - 2430) / 3 = 180 to each width; method 2 scales each width by
    // 2970 / 2475 = 1.2. Both give 1080, 810 and 1080. With A and B both at left 0, the selection
    // order puts B before A, and every top takes the template C's 600.
    RunCases({
        {"method 0: the same size",
         row900,
         {A, B, C},
         false,
         FillBy(0, 2),
         {{A, {0, 300, 990, 420}}, {B, {1005, 300, 990, 420}}, {C, {2010, 300, 990, 420}}}},
        {"method 1: the same change",
         {{A, {0, 300, 900, 420}}, {B, {1200, 300, 630, 420}}, {C, {2100, 300, 900, 420}}},
         {A, B, C},
         false,
         FillBy(1, 2),
         {{A, {0, 300, 1080, 420}}, {B, {1095, 300, 810, 420}}, {C, {1920, 300, 1080, 420}}}},
        {"method 2: proportionally",
         {{A, {0, 300, 900, 420}}, {B, {1200, 300, 675, 420}}, {C, {2100, 300, 900, 420}}},
         {A, B, C},
         false,
         FillBy(2, 2),
         {{A, {0, 300, 1080, 420}}, {B, {1095, 300, 810, 420}}, {C, {1920, 300, 1080, 420}}}},
        {"equal positions keep the selection order; the template moves too",
         {{A, {0, 300, 900, 420}}, {B, {0, 900, 900, 420}}, {C, {2100, 600, 900, 420}}},
         {C, B, A},
         false,
         FillBy(0, 2),
         {{B, {0, 600, 990, 420}}, {A, {1005, 600, 990, 420}}, {C, {2010, 600, 990, 420}}}},
        {"Fill Column Align Left",
         {{A, {300, 0, 900, 420}}, {B, {1500, 1200, 600, 300}}, {C, {0, 1800, 900, 420}}},
         {A, B, C},
         false,
         FillBy(0, 0),
         {{A, {300, 0, 900, 735}}, {B, {300, 750, 600, 735}}, {C, {300, 1500, 900, 735}}}},
    });
}

// Method 0 knows only the global minimum and overruns the span; method 1
// keeps a key at its own minimum and pushes the keys after it.
TEST(GroupTools, ExpandKeysMinimumSizes) {
    {
        Tools u;
        u.SelectPlaced({{A, {0, 300, 60, 420}}, {B, {30, 300, 60, 420}}, {C, {60, 300, 60, 420}}}, {A, B, C}, false);
        // The span is 0 to 120, so each key falls back to m and the keys are laid m + 15 apart,
        // running past the span's end.
        const float m = static_cast<float>(u.d().State().MinKeyWidth());
        ASSERT_GT(m, 30);  // the common size (120 - 30) / 3 is too small
        FillBy(0, 2)(u);
        EXPECT_EQ(RectOf(u.doc().keys[A]), (Rect{0, 300, m, 420}));
        EXPECT_EQ(RectOf(u.doc().keys[B]), (Rect{m + 15, 300, m, 420}));
        EXPECT_EQ(RectOf(u.doc().keys[C]), (Rect{2 * (m + 15), 300, m, 420}));
    }
    {
        Tools u;
        u.SelectPlaced({{A, {0, 300, 1200, 420}}, {B, {900, 300, 1200, 420}}, {C, {1800, 300, 1200, 420}}}, {A, B, C},
                       false);
        // B's caption needs 1200 twips: ten letters of 120 in the test metrics.
        u.doc().keys[B].SetFont({"MS Sans Serif", 10, false, false});
        u.doc().keys[B].SetCaption("WWWWWWWWWW");
        ASSERT_EQ(u.d().GetKeyMinWidth(B), 1200);
        FillBy(1, 2)(u);  // m = (3000 - 3600 - 30) / 3 = -210
        // A and C take 1200 - 210 = 990; B keeps its caption's 1200, so C starts at 1005 + 1200 +
        // 15 = 2220 and ends at 3210.
        EXPECT_EQ(RectOf(u.doc().keys[A]), (Rect{0, 300, 990, 420}));
        EXPECT_EQ(RectOf(u.doc().keys[B]), (Rect{1005, 300, 1200, 420}));
        EXPECT_EQ(RectOf(u.doc().keys[C]), (Rect{2220, 300, 990, 420}));  // past the old span
    }
}

using Click = std::function<void(Tools&)>;
// One tool of each kind, shared by the beep and undo tests. The Fill entry clicks only its button,
// because choosing a method first would itself take a snapshot and change what those tests
// compare.
const std::vector<std::pair<const char*, Click>> EveryTool = {
    {"Align Left", AlignBy(0)},
    {"Adjust Both", AdjustBy(2)},
    {"Row Align Top", SpaceBy(2)},
    {"Column Align Right", SpaceBy(1)},
    {"Fill Row Align Top", [](Tools& u) { u.p().main.SpaceFill[2].UserClick(); }},
};

// Without a group of two keys in Select Keys mode a tool beeps and changes
// nothing: no snapshot, no change mark.
TEST(GroupTools, WithoutAGroupEveryToolBeeps) {
    // None of these counts as a group, Select All included.
    const std::vector<std::pair<const char*, std::function<void(Tools&)>>> selections = {
        {"nothing selected", [](Tools&) {}},
        {"one key", [](Tools& u) { u.SelectPlaced({}, {B}, false); }},
        {"Select All", [](Tools& u) { u.p().main.SelectionAll.UserClick(); }},
    };
    for (const auto& [selectionName, select] : selections) {
        for (const auto& [toolName, click] : EveryTool) {
            SCOPED_TRACE(std::string(selectionName) + ", " + toolName);
            Tools u;
            select(u);
            // Cleared so that a tool marking the layout changed would show up.
            u.doc().Changed = false;
            const test::LayoutState before = test::StateOf(u.p());
            const auto snapshot = u.Snapshot();
            const int beeps = u.platform.beeps;
            click(u);
            EXPECT_EQ(u.platform.beeps, beeps + 1);
            EXPECT_EQ(test::StateOf(u.p()), before);
            EXPECT_EQ(u.Snapshot(), snapshot);
            EXPECT_FALSE(u.doc().Changed);
        }
    }
}

// Undo after a tool puts back every key and the selection.
TEST(GroupTools, UndoAfterEachTool) {
    // With one undo level, a single Undo uses up the snapshot and disables the menu item.
    for (const auto& [toolName, click] : EveryTool) {
        SCOPED_TRACE(toolName);
        Tools u;
        u.SelectPlaced({{A, {3000, 900, 900, 420}}, {B, {600, 300, 600, 300}}, {C, {5010, 1800, 1200, 450}}}, {A, B, C},
                       false);
        const test::LayoutState before = test::StateOf(u.p());
        click(u);
        // Each tool must move something; otherwise the undo check would pass with nothing done.
        ASSERT_NE(test::StateOf(u.p()), before);
        ASSERT_TRUE(u.d().mnuUndo.Enabled());
        u.d().mnuUndo.UserClick();
        EXPECT_EQ(test::StateOf(u.p()), before);
        EXPECT_FALSE(u.d().mnuUndo.Enabled());
    }
}

// Choosing a method replaces the snapshot even with nothing selected.
TEST(GroupTools, ChoosingAnExpandMethodTakesASnapshot) {
    Tools u;
    // Undo is disabled first, so finding it enabled afterwards shows that the option click took a
    // snapshot; A is moved straight to a new place, which the snapshot must then hold.
    u.d().mnuUndo.SetEnabled(false);
    u.doc().keys[A].Move(600, 600, 900, 420);
    u.p().main.optFillRow[2].UserClick();
    EXPECT_EQ(u.p().spacing.ExpandMethod, 2);
    EXPECT_TRUE(u.d().mnuUndo.Enabled());
    ASSERT_TRUE(u.Snapshot().has_value());
    EXPECT_EQ(u.Snapshot()->keys[A].geometry, (Rect{600, 600, 900, 420}));
    u.p().main.optFillRow[0].UserClick();
    EXPECT_EQ(u.p().spacing.ExpandMethod, 0);
}

}  // namespace
}  // namespace tpb
