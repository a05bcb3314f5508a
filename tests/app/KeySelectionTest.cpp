#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

// A started designer whose layout window has a known client size.
struct Layout : test::StartedProgram {
    explicit Layout(float clientWidth = 9000, float clientHeight = 4500) {
        program->designer.Me.SetClientSize(clientWidth, clientHeight);
    }
    LayoutKey& key(KeyIndex k) { return program->doc.keys[k]; }
    void Check(KeyIndex k, bool on = true) { program->main.chkKey[k].SetValue(on ? 1 : 0); }
};

using test::Rect;
using test::RectOf;

TEST(KeySelection, FirstKeyThenRowThenWrap) {
    Layout l(2400, 4500);
    // The first key after a reset: at (SpaceX, SpaceY), 600 x 600.
    l.Check(0);
    EXPECT_EQ(RectOf(l.key(0)), (Rect{15, 15, 600, 600}));
    EXPECT_TRUE(l.key(0).Visible());
    EXPECT_TRUE(l.p().doc.Changed);
    EXPECT_EQ(l.p().doc.ReferenceKey, 0);
    // The next to its right, one spacing away.
    l.Check(1);
    EXPECT_EQ(RectOf(l.key(1)), (Rect{630, 15, 600, 600}));
    l.Check(2);
    EXPECT_EQ(RectOf(l.key(2)), (Rect{1245, 15, 600, 600}));
    // A full row (no room before width - 2 x SpaceX) wraps below the reference key.
    l.Check(3);
    EXPECT_EQ(RectOf(l.key(3)), (Rect{15, 630, 600, 600}));
    EXPECT_EQ(l.p().doc.TabCounter, 4);
    for (KeyIndex k : {0, 1, 2, 3}) EXPECT_EQ(l.key(k).TabIndex(), k);
}

TEST(KeySelection, FirstKeyTakesItsSmallestSize) {
    Layout l;
    // "Macro" at 12 points bold is wider than 600 twips in the fake metrics.
    l.Check(84);
    const std::int32_t minWidth = l.p().designer.GetKeyMinWidth(84);
    ASSERT_GT(minWidth, 600);
    EXPECT_EQ(l.key(84).Width(), SnapX(minWidth));
    EXPECT_EQ(l.key(84).Height(), 600);
}

TEST(KeySelection, UncheckedKeysPlaceIsReusedAndRecheckingRestoresIt) {
    Layout l;
    l.Check(14);
    l.Check(15);
    l.key(15).Move(3000, 1500, 900, 420);
    l.Check(15, false);
    EXPECT_FALSE(l.key(15).Visible());
    EXPECT_EQ(l.p().doc.TabCounter, 1);
    l.Check(16);
    EXPECT_EQ(RectOf(l.key(16)), (Rect{3000, 1500, 900, 420}));
    // Unchecking and checking the same key again keeps its rectangle.
    l.Check(16, false);
    l.Check(16);
    EXPECT_EQ(RectOf(l.key(16)), (Rect{3000, 1500, 900, 420}));
}

TEST(KeySelection, KeyBelowTheSurfaceGoesToTheTopLeft) {
    Layout l(6000, 2000);
    l.Check(20);
    l.key(20).Move(15, 1500, 5900, 420);  // a wide key near the bottom
    l.Check(21);                          // no room to the right: one row down, past the bottom
    EXPECT_EQ(l.key(21).Left(), 15);
    EXPECT_EQ(l.key(21).Top(), 15);
}

TEST(KeySelection, BufferComesWithItsDisplayBox) {
    Layout l(6000, 4000);
    l.Check(14);
    l.key(14).Move(2400, 15, 900, 420);
    const int tabs = l.p().doc.TabCounter;
    l.Check(BufferKey);
    // No room beside A for the key and its box: both go one row down.
    EXPECT_EQ(l.key(BufferKey).Left(), 15);
    EXPECT_EQ(l.key(BufferKey).Top(), 15 + 420 + 15);
    LayoutKey& box = l.key(BufferBoxKey);
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.BackColor(), Colors::BufferBox);
    EXPECT_EQ(box.Left(), l.key(BufferKey).Left() + l.key(BufferKey).Width() + 15);
    EXPECT_EQ(box.Top(), l.key(BufferKey).Top());
    EXPECT_EQ(l.p().doc.TabCounter, tabs + 2);
    l.Check(BufferKey, false);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(l.p().doc.TabCounter, tabs);
}

TEST(KeySelection, BoxThatDoesNotFitStartsAtTheLeftMargin) {
    Layout l(3600, 4000);
    l.Check(BufferKey);
    LayoutKey& box = l.key(BufferBoxKey);
    EXPECT_EQ(box.Left(), 15);
}

TEST(KeySelection, RemovingAKeyLowersTheTabIndicesAboveIt) {
    Layout l;
    l.p().designer.SetUndoLevels(1);  // one level cannot take an added key back
    for (KeyIndex k : {30, 31, 32, 33}) l.Check(k);
    l.Check(31, false);
    EXPECT_EQ(l.key(30).TabIndex(), 0);
    EXPECT_EQ(l.key(32).TabIndex(), 1);
    EXPECT_EQ(l.key(33).TabIndex(), 2);
    EXPECT_FALSE(l.key(31).TabStop());
    EXPECT_EQ(l.p().doc.TabCounter, 3);
    EXPECT_TRUE(l.p().designer.mnuUndo.Enabled());  // unchecking can be undone
    l.Check(34);
    EXPECT_FALSE(l.p().designer.mnuUndo.Enabled());  // checking cannot
    EXPECT_EQ(l.key(34).TabIndex(), 3);
}

TEST(KeySelection, PreviewModeRefusesWithABeep) {
    Layout l;
    l.p().doc.DisplayMode = 1;
    l.Check(5);
    EXPECT_FALSE(l.p().main.chkKey[5].Checked());
    EXPECT_FALSE(l.key(5).Visible());
    EXPECT_EQ(l.platform.beeps, 1);
    EXPECT_FALSE(l.p().doc.Changed);
}

TEST(KeySelection, GuardsIgnoreClicks) {
    Layout l;
    l.p().doc.LoadingLayout = true;
    l.Check(5);
    EXPECT_FALSE(l.key(5).Visible());
    l.p().doc.LoadingLayout = false;
    l.p().main.chkKey[5].SetValue(0);
    const StateGuard sizing = l.p().designer.State().BeginSizing();
    l.Check(6);
    EXPECT_FALSE(l.key(6).Visible());
    EXPECT_EQ(l.platform.beeps, 0);
}

TEST(KeySelection, SelectedKeyLeavesTheSelectionWithItsMarks) {
    Layout l;
    for (KeyIndex k : {40, 41, 42}) l.Check(k);
    Program& p = l.p();
    p.main.Selection.SetValue(1);
    for (KeyIndex k : {40, 41}) p.designer.ToggleKey(k, false);
    EXPECT_EQ(l.key(40).BackColor(), Colors::Template);
    EXPECT_EQ(l.key(41).BackColor(), Colors::Selected);
    l.key(42).SetBackColor(Colors::Critical);
    l.Check(42, false);
    EXPECT_EQ(l.key(42).BackColor(), ButtonFace());
    l.Check(40, false);  // the template: the next key takes its place
    EXPECT_EQ(l.key(40).BackColor(), ButtonFace());
    EXPECT_EQ(l.key(41).BackColor(), Colors::Template);
    EXPECT_EQ(p.selection.SelectedKeys, std::vector<KeyIndex>{41});
    l.Check(41, false);  // the last one: Select Keys ends
    EXPECT_FALSE(p.selection.SelectKeysMode);
    EXPECT_FALSE(p.main.Selection.Checked());
}

TEST(KeySelection, SelectAllTakesNewKeysAndEndsWithTheLast) {
    Layout l;
    Program& p = l.p();
    l.Check(50);
    p.main.SelectionAll.SetValue(1);
    EXPECT_EQ(p.selection.SelectedKeys, std::vector<KeyIndex>{50});
    l.Check(51);
    EXPECT_EQ(l.key(51).BackColor(), Colors::Template);
    EXPECT_EQ(p.selection.SelectedKeys, (std::vector<KeyIndex>{50, 51}));
}

TEST(KeySelection, ResetForNewAndOpen) {
    Layout l;
    Program& p = l.p();
    for (KeyIndex k : {14, 60, BufferKey}) l.Check(k);
    l.key(60).Move(1800, 900, 1200, 600);
    p.doc.FileName = "/tmp/x.cfg";
    p.designer.Me.MoveWindow(0, 0, 6000, 3000);
    p.main.ResetKeys(false);
    for (KeyIndex k : {14, 60, BufferKey, BufferBoxKey}) EXPECT_FALSE(l.key(k).Visible()) << k;
    EXPECT_FALSE(p.main.chkKey[60].Checked());
    EXPECT_EQ(RectOf(l.key(60)), (Rect{1800, 900, 900, 420}));
    EXPECT_EQ(l.key(BufferBoxKey).Width(), 3270);
    EXPECT_EQ(l.key(BufferBoxKey).Height(), SnapY(680));
    EXPECT_EQ(p.doc.TabCounter, 0);
    EXPECT_EQ(p.doc.ReferenceKey, -1);
    EXPECT_EQ(p.doc.FileName, "");
    EXPECT_FALSE(p.doc.Changed);
    EXPECT_EQ(p.main.Me.Caption(), "TPBDesigner");
    EXPECT_EQ(p.designer.Me.Width(), 6000);  // Open keeps the window
    p.main.ResetKeys(true);                  // New brings back the start-up size
    EXPECT_EQ(p.designer.Me.Width(), p.doc.StartWindowSize.width);
    EXPECT_EQ(p.designer.Me.Height(), p.doc.StartWindowSize.height);
    EXPECT_EQ(p.doc.DesignSize, p.doc.StartWindowSize);
    EXPECT_EQ(p.designer.State().MinWindowWidth(), 750);
}

}  // namespace
}  // namespace tpb
