#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {


struct Editing : test::StartedProgram {
    Editing() { program->designer.Me.SetClientSize(9000, 4500); }
    // Shows a key without its check box, where the test wants it.
    LayoutKey& Show(KeyIndex k, float l, float t, float w, float h) {
        LayoutKey& key = program->doc.keys[k];
        key.SetVisible(true);
        key.Move(l, t, w, h);
        return key;
    }
};

TEST(MouseEditing, EdgeZonesDecideResizeOrDragAndThePointer) {
    struct Case {
        float height, x, y;
        bool top, bottom, left, right;
        MousePointer pointer;
    } cases[] = {
        {420, 450, 210, false, false, false, false, MousePointer::Arrow},  // centre: a drag
        {420, 50, 50, true, false, true, false, MousePointer::SizeNWSE},
        {420, 850, 400, false, true, false, true, MousePointer::SizeNWSE},
        {420, 850, 50, true, false, false, true, MousePointer::SizeNESW},
        {420, 450, 400, false, true, false, false, MousePointer::SizeNS},
        {420, 820, 210, false, false, false, true, MousePointer::SizeWE},
        {150, 450, 80, true, false, false, false, MousePointer::SizeNS},  // top wins over bottom
    };
    for (const Case& c : cases) {
        Editing e;
        e.Show(10, 900, 900, 900, c.height);
        e.d().ctlcmdkeys_MouseMove(10, 0, 0, c.x, c.y);
        EXPECT_EQ(e.d().ctlcmdkeys[10].Pointer(), c.pointer) << c.x << "," << c.y;
        e.d().ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, c.x, c.y);
        EXPECT_EQ(e.d().CapturedKey, 10);
        EXPECT_EQ(e.d().ResizeEdges.Top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(e.d().ResizeEdges.Bottom, c.bottom);
        EXPECT_EQ(e.d().ResizeEdges.Left, c.left);
        EXPECT_EQ(e.d().ResizeEdges.Right, c.right);
        const bool drag = !(c.top || c.bottom || c.left || c.right);
        EXPECT_EQ(e.platform.drags.size(), drag ? 1u : 0u);
        EXPECT_TRUE(e.d().mnuUndo.Enabled());
    }
}

TEST(MouseEditing, ResizeStopsAtTheSmallestSizeAndAtTheSurface) {
    Editing e;
    frmDesigner& d = e.d();
    LayoutKey& k = e.Show(10, 900, 900, 900, 600);
    const float minH = static_cast<float>(d.GetKeyMinHeight(10));
    // Top edge dragged far down: stops at the smallest height, bottom stays.
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 450, 30);
    d.ctlcmdkeys_MouseMove(10, MouseButton::Left, 0, 450, 580);
    EXPECT_EQ(k.Height(), SnapY(minH));
    EXPECT_EQ(k.Top() + k.Height(), 1500);
    EXPECT_TRUE(e.program->doc.Changed);
    d.ctlcmdkeys_MouseUp(10, MouseButton::Left, 0, 450, 580);
    EXPECT_EQ(d.CapturedKey, -1);
    // Bottom edge dragged below the surface ends at its bottom.
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 450, k.Height() - 10);
    d.ctlcmdkeys_MouseMove(10, MouseButton::Left, 0, 450, 9000);
    EXPECT_EQ(k.Top() + k.Height(), d.Frame.Height());
    // Left edge dragged past the surface's left edge stops at 0.
    d.ctlcmdkeys_MouseUp(10, MouseButton::Left, 0, 0, 0);
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 30, 200);
    d.ctlcmdkeys_MouseMove(10, MouseButton::Left, 0, -5000, 200);
    EXPECT_EQ(k.Left(), 0);
    EXPECT_EQ(k.Width(), 1800);
    EXPECT_EQ(e.program->doc.KeyDesignRecords[10].width, 1800);
}

TEST(MouseEditing, DropKeepsTheGripAndOneSpacingOfMargin) {
    Editing e;
    frmDesigner& d = e.d();
    LayoutKey& k = e.Show(10, 3000, 1500, 900, 420);
    e.Show(11, 6000, 3000, 900, 420);
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 450, 210);
    ASSERT_TRUE(d.State().DragInProgress());
    d.Frame_DragDrop(10, 4950, 2010);
    EXPECT_EQ(k.Left(), 4500);
    EXPECT_EQ(k.Top(), 1800);
    EXPECT_FALSE(d.State().DragInProgress());
    EXPECT_EQ(d.CapturedKey, -1);
    EXPECT_EQ(e.program->doc.KeyDesignRecords[10].left, 4500);
    // Near the left edge: lands at SpaceX; past the bottom: one spacing above it.
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 450, 210);
    d.Frame_DragDrop(10, 300, 9999);
    EXPECT_EQ(k.Left(), 15);
    EXPECT_EQ(k.Top(), d.Frame.Height() - 420 - 15);
    // Dropped on another key: the point is relative to that key.
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 450, 210);
    d.ctlcmdkeys_DragDrop(11, 10, 450, 210);
    EXPECT_EQ(k.Left(), 6000);
    EXPECT_EQ(k.Top(), 3000);
}

TEST(MouseEditing, GuardRefusesInPreviewAndIgnoresWhileSizing) {
    Editing e;
    frmDesigner& d = e.d();
    e.Show(10, 3000, 1500, 900, 420);
    e.program->doc.DisplayMode = 1;
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 450, 210);
    EXPECT_EQ(d.CapturedKey, -1);
    EXPECT_EQ(e.platform.beeps, 1);
    EXPECT_FALSE(d.mnuUndo.Enabled());
    e.program->doc.DisplayMode = 0;
    const StateGuard sizing = d.State().BeginSizing();
    d.ctlcmdkeys_MouseDown(10, MouseButton::Left, 0, 450, 210);
    d.Frame_DragDrop(10, 100, 100);
    EXPECT_EQ(e.platform.beeps, 1);
    EXPECT_EQ(e.program->doc.keys[10].Left(), 3000);
}

TEST(MouseEditing, GroupFollowsTheTemplateAndKeepsItsShape) {
    // A (template), B and C selected; C's right edge 300 twips from the
    // surface's right edge. Dropping A 500 twips further right moves all
    // three by 300.
    Editing e;
    frmDesigner& d = e.d();
    GroupSelection& sel = e.program->selection;
    const float fw = d.Frame.Width();
    LayoutKey& a = e.Show(20, 900, 900, 900, 420);
    LayoutKey& b = e.Show(21, 1815, 900, 900, 420);
    LayoutKey& c = e.Show(22, fw - 300 - 900, 1500, 900, 420);
    sel.SelectKeysMode = true;
    sel.SelectedKeys = {20, 21, 22};
    a.SetBackColor(Colors::Template);
    b.SetBackColor(Colors::Selected);
    c.SetBackColor(Colors::Selected);
    const float cLeft = c.Left();
    d.DragGrip = {450, 210};
    d.Frame_DragDrop(20, 900 + 500 + 450, 900 + 210);
    EXPECT_EQ(a.Left(), 1200);
    EXPECT_EQ(b.Left(), 2115);
    EXPECT_EQ(c.Left(), cLeft + 300);
    EXPECT_EQ(c.Left() + c.Width(), fw);
    EXPECT_EQ(a.Top(), 900);
}

TEST(MouseEditing, GroupResizesWithTheTemplate) {
    Editing e;
    frmDesigner& d = e.d();
    GroupSelection& sel = e.program->selection;
    LayoutKey& a = e.Show(20, 900, 900, 900, 420);
    LayoutKey& b = e.Show(21, 900, 1500, 900, 420);
    LayoutKey& c = e.Show(22, 900, 2100, 300, 420);
    sel.SelectAllMode = true;
    sel.SelectedKeys = {20, 21, 22};
    for (LayoutKey* k : {&a, &b, &c}) k->SetBackColor(Colors::Template);
    // Right edge of A widened by 150.
    d.ctlcmdkeys_MouseDown(20, MouseButton::Left, 0, 880, 210);
    d.ctlcmdkeys_MouseMove(20, MouseButton::Left, 0, 1050, 210);
    EXPECT_EQ(a.Width(), 1050);
    EXPECT_EQ(b.Width(), 1050);
    EXPECT_EQ(c.Width(), 450);
    // Left edge of A narrowed by 900 - a follower that would shrink below its
    // smallest width gets exactly its smallest width, right edge kept.
    d.ctlcmdkeys_MouseUp(20, MouseButton::Left, 0, 0, 0);
    d.ctlcmdkeys_MouseDown(20, MouseButton::Left, 0, 20, 210);
    d.ctlcmdkeys_MouseMove(20, MouseButton::Left, 0, 900, 210);
    const float minC = SnapX(d.GetKeyMinWidth(22));
    EXPECT_EQ(c.Width(), minC);
    EXPECT_EQ(c.Left() + c.Width(), 900 + 450);
}

TEST(MouseEditing, SmallestSizeFromCaptionOrPicture) {
    Editing e;
    frmDesigner& d = e.d();
    LayoutDocument& doc = e.program->doc;
    // A 32-pixel (480-twip) picture and no caption: 0.9 x 480 = 432.
    doc.keys[0].SetCaption("");
    doc.KeyDesignRecords[0].picture = std::make_shared<PictureData>(32, 24);
    EXPECT_EQ(d.GetKeyMinWidth(0), 432);
    EXPECT_EQ(d.GetKeyMinHeight(0), std::max<std::int32_t>(324, d.State().MinKeyHeight()));
    // No caption, no picture: the floors decide.
    doc.keys[107].SetCaption("");
    doc.KeyDesignRecords[107].picture = nullptr;
    EXPECT_EQ(d.GetKeyMinWidth(107), d.State().MinKeyWidth());
    EXPECT_EQ(d.GetKeyMinHeight(107), d.State().MinKeyHeight());
    // A larger font raises the smallest width at once.
    const std::int32_t before = d.GetKeyMinWidth(45);
    doc.keys[45].SetFontSize(24);
    EXPECT_GT(d.GetKeyMinWidth(45), before);
}

}  // namespace
}  // namespace tpb
