#include "designer/Alignment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Numbers.h"

namespace tpb {
namespace {

enum class Mode { Manual, Automatic, Protected };

struct Rect {
    double left, top, width, height;
};

// A surface far larger than any case needs, on the pixel grid of every pixel
// size the cases use.
constexpr SizeF LargeSurface{13500, 8100};

class Alignment : public ::testing::Test {
protected:
    void TearDown() override { SetScreenPixel({15, 15}); }

    // A layout with no key shown yet on a large surface, with the spacings
    // of a fresh layout (SpaceX = SpaceY = the pixel size) and the initial
    // snapping range (N = 10).
    LayoutDocument& Start(double twipsPerPixel = 15) {
        SetScreenPixel({twipsPerPixel, twipsPerPixel});
        doc_ = std::make_unique<LayoutDocument>();
        doc_->SpaceX = static_cast<std::int16_t>(twipsPerPixel);
        doc_->SpaceY = static_cast<std::int16_t>(twipsPerPixel);
        spacing_ = SpacingOptions{};
        spacing_.NearFactor = NearInitial;
        EXPECT_EQ(doc_->VisibleKeyCount(), 0);
        return *doc_;
    }

    void SetMode(Mode mode) {
        spacing_.AutoAlign = mode != Mode::Manual;
        spacing_.RowColumnProtection = mode == Mode::Protected;
    }

    LayoutKey& Place(KeyIndex k, Rect r) {
        LayoutKey& key = doc_->keys[k];
        key.SetVisible(true);
        key.Move(r.left, r.top, r.width, r.height);
        return key;
    }

    // Aligns key k after a drop or a keyboard move.
    void Align(KeyIndex k, bool addingKey = false) { MoveSpace(*doc_, spacing_, surface_, k, addingKey); }

    std::unique_ptr<LayoutDocument> doc_;
    SpacingOptions spacing_;
    SizeF surface_ = LargeSurface;
};

// The worked examples: a neighbour O at (1000, 1000), 900 x 420, and a key C
// of the same size dropped beside or onto it. A 5-twip pixel keeps every
// figure on the grid; the spacings are set to 15 as the user would.
TEST_F(Alignment, DroppedKeyBesideOrOnANeighbour) {
    struct Case {
        const char* name;
        Mode mode;
        bool addingKey;
        double dropLeft, dropTop;
        double left, top;
        bool changed;
    } cases[] = {
        {"automatic: gap to O becomes one spacing", Mode::Automatic, false, 1980, 1010, 1915, 1010, true},
        {"protected: top inside O but no overlap", Mode::Protected, false, 1980, 1010, 1915, 1010, true},
        {"protected: reaches O's top, tops aligned", Mode::Protected, false, 1980, 990, 1915, 1000, true},
        {"automatic: top stays", Mode::Automatic, false, 1980, 990, 1915, 990, true},
        {"protected: overlapping O goes below and right", Mode::Protected, false, 1500, 1200, 1915, 1435, true},
        {"manual: stays where dropped", Mode::Manual, false, 1980, 1010, 1980, 1010, false},
        {"key being added: stays", Mode::Automatic, true, 1980, 1010, 1980, 1010, false},
        {"protected, key being added: stays", Mode::Protected, true, 1500, 1200, 1500, 1200, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        LayoutDocument& doc = Start(5);
        doc.SpaceX = 15;
        doc.SpaceY = 15;
        SetMode(tc.mode);
        Place(10, {1000, 1000, 900, 420});
        LayoutKey& c = Place(40, {tc.dropLeft, tc.dropTop, 900, 420});
        doc.Changed = false;

        Align(40, tc.addingKey);

        EXPECT_EQ(c.Left(), tc.left);
        EXPECT_EQ(c.Top(), tc.top);
        EXPECT_EQ(c.Width(), 900);
        EXPECT_EQ(c.Height(), 420);
        EXPECT_EQ(doc.Changed, tc.changed);
        // The neighbour never moves.
        EXPECT_EQ(doc.keys[10].Left(), 1000);
        EXPECT_EQ(doc.keys[10].Top(), 1000);
    }
}

// Two neighbours whose right edges are both within range of C's left edge:
// the one in the higher slot decides, even when it is the farther one.
TEST_F(Alignment, HigherSlotWinsBetweenNeighboursInRange) {
    const Rect upper{1500, 3000, 900, 420};  // right edge 2400, 120 from C
    const Rect lower{1560, 3435, 900, 420};  // right edge 2460, 60 from C
    struct Case {
        Rect slot3, slot7;
        double left;
    } cases[] = {
        {upper, lower, 2460 + 15},
        {lower, upper, 2400 + 15},
    };
    for (const Case& tc : cases) {
        Start();
        SetMode(Mode::Automatic);
        Place(3, tc.slot3);
        Place(7, tc.slot7);
        LayoutKey& c = Place(50, {2520, 3240, 900, 420});
        Align(50);
        EXPECT_EQ(c.Left(), tc.left);
        EXPECT_EQ(c.Top(), 3240);
    }
}

// The yellow template does not align against red keys (they follow it), but
// any other key does, and the template aligns against unselected keys.
// Hidden keys are not part of the layout and never attract.
TEST_F(Alignment, RedKeysDoNotAttractTheTemplate) {
    struct Case {
        const char* name;
        Color c, o;
        bool oVisible;
        double left;
    } cases[] = {
        {"template, red neighbour", Colors::Template, Colors::Selected, true, 1980},
        {"template, plain neighbour", Colors::Template, ButtonFace(), true, 1905},
        {"plain key, red neighbour", ButtonFace(), Colors::Selected, true, 1905},
        {"red key, red neighbour", Colors::Selected, Colors::Selected, true, 1905},
        {"Select All: every key yellow", Colors::Template, Colors::Template, true, 1905},
        {"plain key, hidden neighbour", ButtonFace(), ButtonFace(), false, 1980},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Start();
        SetMode(Mode::Automatic);
        LayoutKey& o = Place(20, {990, 990, 900, 420});  // right edge 1890
        o.SetBackColor(tc.o);
        o.SetVisible(tc.oVisible);
        LayoutKey& c = Place(21, {1980, 1020, 900, 420});
        c.SetBackColor(tc.c);
        Align(21);
        EXPECT_EQ(c.Left(), tc.left);
        EXPECT_EQ(c.Top(), 1020);
    }
}

// Key B overlaps C: alone, the row step puts C below B and the column step
// right of it. A key A far away that shares C's top or bottom settles the row
// when it comes first in slot order; one that shares C's left edge settles
// the column.
TEST_F(Alignment, SharedEdgeSettlesTheAxisForLaterNeighbours) {
    const Rect b{3000, 3000, 900, 420};   // right 3900, bottom 3420
    const Rect c0{3450, 3150, 900, 420};  // bottom 3570
    struct Case {
        const char* name;
        KeyIndex slotA;  // -1: no key A
        Rect a;
        double left, top;
    } cases[] = {
        {"no shared edge", -1, {}, 3915, 3435},
        {"earlier key shares the top", 2, {300, 3150, 600, 420}, 3915, 3150},
        {"later key shares the top", 9, {300, 3150, 600, 420}, 3915, 3435},
        {"earlier key shares the bottom", 2, {300, 3270, 600, 300}, 3915, 3150},
        {"earlier key shares the left edge", 2, {3450, 6000, 600, 420}, 3450, 3435},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Start();
        SetMode(Mode::Protected);
        Place(5, b);
        if (tc.slotA >= 0) Place(tc.slotA, tc.a);
        LayoutKey& c = Place(60, c0);
        Align(60);
        EXPECT_EQ(c.Left(), tc.left);
        EXPECT_EQ(c.Top(), tc.top);
    }
}

// A tall, wide key C overlapping the lower part of a small neighbour O from
// above-left: the row step moves C's top at once to just above O, so the
// column step no longer sees a vertical overlap and lines the left edges up.
// With N = 10 the snap just above O takes the row move into the candidate;
// with N = 1 no snap does, and writing the candidate undoes the row move.
TEST_F(Alignment, RowMoveIsSeenByTheColumnStep) {
    struct Case {
        std::int16_t nearFactor;
        double left, top;
    } cases[] = {
        {10, 3000, 3000 - 900 - 15},
        {1, 3000, 2385},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.nearFactor);
        Start();
        SetMode(Mode::Protected);
        spacing_.NearFactor = tc.nearFactor;
        Place(30, {3000, 3000, 300, 300});
        LayoutKey& c = Place(31, {2415, 2385, 900, 900});
        Align(31);
        EXPECT_EQ(c.Left(), tc.left);
        EXPECT_EQ(c.Top(), tc.top);
    }
}

// A key alone on the surface: sticking out at the top or left it goes back to
// 0; at the bottom or right it goes back with one spacing of margin.
TEST_F(Alignment, FinalBoundsKeepTheKeyOnTheSurface) {
    const float fw = LargeSurface.width;
    const float fh = LargeSurface.height;
    struct Case {
        Rect drop;
        double left, top;
    } cases[] = {
        {{-300, -150, 900, 420}, 0, 0},
        {{fw - 300, fh - 210, 900, 420}, fw - 15 - 900, fh - 15 - 420},
        {{-45, fh - 15, 900, 420}, 0, fh - 15 - 420},
        {{fw - 900, 600, 900, 420}, fw - 900, 600},  // flush with the edge: stays
    };
    for (const Case& tc : cases) {
        Start();
        SetMode(Mode::Automatic);
        LayoutKey& c = Place(70, tc.drop);
        Align(70);
        EXPECT_EQ(c.Left(), tc.left) << tc.drop.left << "," << tc.drop.top;
        EXPECT_EQ(c.Top(), tc.top) << tc.drop.left << "," << tc.drop.top;
    }
}

// The snapping range is N x SpaceX, strictly: a gap of exactly N spacings
// does not snap. On a 12-twip screen SpaceX is 12 and the range 120.
TEST_F(Alignment, SnappingRangeIsNearFactorTimesSpacing) {
    struct Case {
        double twipsPerPixel;
        double gap;
        bool snaps;
    } cases[] = {
        {15, 150, false},
        {15, 135, true},
        {12, 120, false},
        {12, 108, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.twipsPerPixel << " twips per pixel, gap " << tc.gap);
        LayoutDocument& doc = Start(tc.twipsPerPixel);
        const double px = tc.twipsPerPixel;
        ASSERT_EQ(doc.SpaceX, px);
        SetMode(Mode::Automatic);
        const Rect o{100 * px, 100 * px, 60 * px, 28 * px};
        Place(0, o);
        const double oRight = o.left + o.width;
        LayoutKey& c = Place(1, {oRight + tc.gap, 102 * px, 60 * px, 28 * px});
        Align(1);
        EXPECT_EQ(c.Left(), tc.snaps ? oRight + px : oRight + tc.gap);
        EXPECT_EQ(c.Top(), 102 * px);
    }
}

// The nearness test: C widened by the ranges (150 twips) must reach O on both
// axes. O's top may lie on C's widened bottom edge, but not on its widened
// top edge.
using AlignmentIsNear = Alignment;
TEST_F(AlignmentIsNear, WidenedRectangleAgainstTheNeighbour) {
    LayoutDocument& doc = Start();
    // C spans 3000..3900 x 3000..3420; widened: 2850..4050 x 2850..3570.
    Place(0, {3000, 3000, 900, 420});
    struct Case {
        Rect o;
        bool overlap;
        bool near;
    } cases[] = {
        {{4050, 3000, 300, 300}, false, true},   // left edge on the widened right edge
        {{4065, 3000, 300, 300}, false, false},  // one pixel further
        {{3000, 3570, 300, 300}, false, true},   // top on the widened bottom edge
        {{3000, 3585, 300, 300}, false, false},
        {{3000, 2550, 300, 300}, false, true},  // bottom on the widened top edge
        {{3000, 2535, 300, 300}, false, false},
        {{3000, 2850, 300, 300}, false, false},  // top exactly on the widened top edge
        {{2550, 3000, 300, 300}, false, true},   // right edge on the widened left edge
        {{2535, 3000, 300, 300}, false, false},
        {{9000, 7000, 300, 300}, true, true},  // an overlap is always near
    };
    for (const Case& tc : cases) {
        Place(1, tc.o);
        EXPECT_EQ(IsNear(doc, spacing_, 0, 1, tc.overlap), tc.near) << tc.o.left << "," << tc.o.top;
    }
}

}  // namespace
}  // namespace tpb
