// The selection rectangle: a right-button drag on the layout window.
#include <gtest/gtest.h>

#include "support/LayoutState.h"
#include "support/ThreeKeys.h"

namespace tpb {
namespace {

constexpr KeyIndex A = test::KeyA, B = test::KeyB, C = test::KeyC;
using Keys = std::vector<KeyIndex>;

struct Banding : test::ThreeKeys {
    // A right-button drag on the empty surface, from one point to another.
    void SurfaceDrag(float ax, float ay, float px, float py) {
        d().Frame_MouseDown(MouseButton::Right, 0, ax, ay);
        d().Frame_MouseMove(MouseButton::Right, 0, px, py);
        d().Frame_MouseUp(MouseButton::Right, 0, px, py);
    }
    // The same drag begun inside key k; the points are in surface twips.
    void KeyDrag(KeyIndex k, float ax, float ay, float px, float py) {
        const float l = doc().keys[k].Left(), t = doc().keys[k].Top();
        d().ctlcmdkeys_MouseDown(k, MouseButton::Right, 0, ax - l, ay - t);
        d().ctlcmdkeys_MouseMove(k, MouseButton::Right, 0, px - l, py - t);
        d().ctlcmdkeys_MouseUp(k, MouseButton::Right, 0, px - l, py - t);
    }
    const Keys& Selected() { return program->selection.SelectedKeys; }
    Color ColorOf(KeyIndex k) { return doc().keys[k].BackColor(); }
};

TEST(RubberBand, TheTemplateComesFromTheCornerTheChoiceNames) {
    // From inside A (750, 510) across B and C to (3000, 700), inside C.
    struct Case {
        bool templateLast;
        Keys list;
        KeyIndex yellow;
    } cases[] = {
        {false, {A, B, C}, A},  // the corner where the drag began
        {true, {A, B, C}, C},   // the corner where it ended
    };
    for (const Case& t : cases) {
        Banding s;
        if (t.templateLast) s.p().main.optTemplate[1].UserClick();
        s.KeyDrag(A, 750, 510, 3000, 700);
        EXPECT_TRUE(s.p().main.Selection.Checked());
        EXPECT_TRUE(s.p().selection.SelectKeysMode);
        EXPECT_EQ(s.Selected(), t.list);
        EXPECT_EQ(s.program->selection.TemplateKey(), t.yellow);
        for (KeyIndex k : t.list) {
            EXPECT_EQ(s.ColorOf(k), k == t.yellow ? Colors::Template : Colors::Selected) << k;
        }
        EXPECT_FALSE(s.d().SelectBox.Visible());
        EXPECT_FALSE(s.d().RubberBand.active);
        test::ExpectWindowsAgree(s.p(), t.templateLast ? "template last" : "template first");
    }
}

// Ending outside every key, the template is the overlapped key with an edge
// line nearest to the end; on a tie the lowest slot.
TEST(RubberBand, WithoutAKeyAtTheCornerTheNearestEdgeDecides) {
    Banding s;
    s.p().main.optTemplate[1].UserClick();
    s.doc().keys[B].Move(1500, 350, 900, 420);  // B's bottom edge is 10 twips nearer
    s.SurfaceDrag(200, 250, 3100, 760);
    EXPECT_EQ(s.Selected(), (Keys{A, C, B}));
    EXPECT_EQ(s.ColorOf(B), Colors::Template);
    Banding tie;
    tie.p().main.optTemplate[1].UserClick();
    tie.SurfaceDrag(200, 250, 3100, 800);  // every bottom edge 80 twips away
    EXPECT_EQ(tie.Selected(), (Keys{B, C, A}));
    EXPECT_EQ(tie.ColorOf(A), Colors::Template);
}

TEST(RubberBand, SmallDragsAndEmptyBandsSelectNothing) {
    struct Case {
        const char* name;
        bool fromSurface;
        float ax, ay, px, py;
        bool selectKeysAfter;
    } cases[] = {
        {"below the threshold, from the surface", true, 300, 1500, 400, 1600, true},
        {"below the threshold, from a key", false, 750, 510, 850, 610, false},
        {"149 twips across, from a key", false, 750, 510, 899, 659, false},
        {"clear of every key, from the surface", true, 300, 1500, 2000, 2500, true},
    };
    for (const Case& t : cases) {
        Banding s;
        if (t.fromSurface) {
            s.SurfaceDrag(t.ax, t.ay, t.px, t.py);
        } else {
            s.KeyDrag(A, t.ax, t.ay, t.px, t.py);
        }
        EXPECT_TRUE(s.Selected().empty()) << t.name;
        EXPECT_EQ(s.p().main.Selection.Checked(), t.selectKeysAfter) << t.name;
        EXPECT_FALSE(s.d().RubberBand.active) << t.name;
    }
    // 150 twips is enough (the spacing of 15 times the range of 10).
    Banding s;
    s.KeyDrag(A, 750, 510, 900, 510);
    EXPECT_EQ(s.Selected(), Keys{A});
}

TEST(RubberBand, AKeyThatOnlyTouchesTheBandIsOutside) {
    Banding s;
    // The band's left edge lies on A's right edge (1200).
    s.SurfaceDrag(1200, 200, 1600, 800);
    EXPECT_EQ(s.Selected(), Keys{B});
    EXPECT_EQ(s.ColorOf(A), ButtonFace());
}

TEST(RubberBand, ASecondBandOnlyAddsAndTheFirstTemplateStays) {
    Banding s;
    s.SurfaceDrag(200, 250, 700, 800);
    ASSERT_EQ(s.Selected(), Keys{A});
    s.SurfaceDrag(1400, 250, 3000, 800);
    EXPECT_EQ(s.Selected(), (Keys{A, B, C}));
    EXPECT_EQ(s.ColorOf(A), Colors::Template);
    EXPECT_EQ(s.ColorOf(B), Colors::Selected);
    // Already selected keys inside a band keep their places.
    s.SurfaceDrag(100, 100, 4000, 900);
    EXPECT_EQ(s.Selected(), (Keys{A, B, C}));
}

TEST(RubberBand, NothingInAPreviewAndASecondPressIsIgnored) {
    Banding s;
    s.p().main.chkShow[1].UserClick();
    const int beeps = s.platform.beeps;
    s.SurfaceDrag(200, 250, 3000, 800);
    EXPECT_TRUE(s.Selected().empty());
    EXPECT_GT(s.platform.beeps, beeps);
    s.p().main.chkShow[0].UserClick();
    s.d().Frame_MouseDown(MouseButton::Right, 0, 200, 250);
    s.d().ctlcmdkeys_MouseDown(B, MouseButton::Right, 0, 10, 10);  // ignored: a band is open
    EXPECT_EQ(s.d().RubberBand.anchorX, 200);
    s.d().Frame_MouseUp(MouseButton::Right, 0, 700, 800);
    EXPECT_EQ(s.Selected(), Keys{A});
}

}  // namespace
}  // namespace tpb
