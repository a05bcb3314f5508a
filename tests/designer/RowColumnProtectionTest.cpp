// Row and column protection: ResolveRow and ResolveColumn move a key C clear
// of a neighbour O that it overlaps or straddles, or line it up with O. Each
// picks its answer by comparing distances between the edges of C and O; the
// tables hold a row for every answer and a row for every place where two of
// the compared distances are equal, so that a comparison made strict where it
// was not (or the other way round) fails a row.

#include <gtest/gtest.h>

#include "designer/Alignment.h"
#include "platform/Numbers.h"
#include "support/KeyRect.h"

namespace tpb {
namespace {

using test::Rect;
using test::RectOf;

// A surface of 6000 x 4500 twips. The spacings differ from each other and
// from the 15-twip pixel, so that a row shows which one an answer used.
constexpr SizeF SurfaceSize{6000, 4500};
constexpr std::int16_t SpaceX = 45, SpaceY = 30;

// The candidate handed in: a row expecting it back expects it left alone.
constexpr double Untouched = -1;

constexpr KeyIndex SlotO = 10, SlotC = 40;

// The neighbour O is 900 x 420. In the row table it stands at left 3000
// and each row gives its top; in the column table it stands at top 3000 and
// each row gives its left edge.
constexpr float OWidth = 900, OHeight = 420, OLeft = 3000, OTop = 3000;

// A layout with no key shown yet, with the spacings above, on a 15-twip pixel.
struct Surface {
    Surface() {
        SetScreenPixel({15, 15});
        doc.SpaceX = SpaceX;
        doc.SpaceY = SpaceY;
    }
    LayoutDocument doc;
};

LayoutKey& PlaceRect(Surface& s, KeyIndex k, const Rect& r) {
    LayoutKey& key = s.doc.keys[k];
    key.SetVisible(true);
    key.Move(r.left, r.top, r.width, r.height);
    return key;
}

// Tops and candidates in twips. "Over O" means C shares some of O's columns
// (left 3300); "beside O" means it does not (left 4500).
TEST(RowColumnProtection, ResolveRow) {
    struct Case {
        const char* name;
        float oTop;
        Rect c;
        double newTop;  // the candidate afterwards
        float cTop;     // C's top afterwards: where it differs from c.top, C moved at once
    } cases[] = {
        // C's bottom at least as near O's top as the two tops are to each
        // other, and nearer O's top than O's bottom: the candidate is just
        // above O, or one spacing where C's top stands less than a spacing
        // from the surface's top (C's top as it stands, not the candidate).
        {"bottom nearest O's top", 3000, {3300, 2700, 900, 420}, 2550, 2700},
        {"O's top halfway down C", 3000, {3300, 2850, 900, 300}, 2670, 2850},
        {"top less than a spacing from the surface's top", 300, {3300, 0, 900, 420}, SpaceY, 0},
        {"top one spacing from the surface's top", 300, {3300, 30, 900, 420}, -150, 30},

        // C's bottom still at least as near O's top as the tops are, but at
        // least as near O's bottom as O's top: beside O the tops line up; over
        // O, C moves just above O at once, and the candidate becomes one
        // spacing where that leaves C's top less than a spacing from the
        // surface's top.
        {"bottom nearer O's bottom, beside O", 3000, {4500, 2400, 900, 900}, 3000, 2400},
        {"bottom nearer O's bottom, over O", 3000, {3300, 2400, 900, 900}, Untouched, 2070},
        {"bottom halfway down O, over O", 3000, {3300, 2610, 900, 600}, Untouched, 2370},
        {"right edge on O's left edge is over O", 3000, {2100, 2400, 900, 900}, Untouched, 2070},
        {"left edge on O's right edge is over O", 3000, {3900, 2400, 900, 900}, Untouched, 2070},
        {"over O, moved to less than a spacing from the top", 900, {3300, 300, 900, 900}, SpaceY, -30},
        {"over O, moved to one spacing from the top", 960, {3300, 360, 900, 900}, Untouched, 30},

        // Else, C's top at least as near O's bottom as the two bottoms are,
        // and as near O's bottom as O's top: the candidate is just below O, or
        // one spacing up from the surface's bottom where C's bottom stands less
        // than a spacing from it.
        {"top nearest O's bottom", 3000, {3300, 3300, 900, 420}, 3450, 3300},
        {"O's bottom halfway down C, beside O", 3000, {4500, 3270, 900, 300}, 3450, 3270},
        {"top halfway down O, over O", 3000, {3300, 3210, 900, 900}, 3450, 3210},
        {"bottom one spacing from the surface's bottom", 3570, {3300, 4050, 900, 420}, 4020, 4050},
        {"bottom less than a spacing from the surface's bottom", 3570, {3300, 4065, 900, 420}, 4050, 4065},

        // C's top at least as near O's bottom as the bottoms are, but nearer
        // O's top than O's bottom:
        // beside O the bottoms line up (one spacing down where C's top stands
        // less than a spacing from the surface's top); over O, C moves just
        // below O at once (the candidate one spacing up from the surface's
        // bottom where that leaves C less than a spacing from it).
        {"top nearer O's top, beside O", 3000, {4500, 3090, 900, 900}, 2520, 3090},
        {"top nearer O's top, beside O, less than a spacing from the top", 0, {4500, 15, 900, 900}, SpaceY, 15},
        {"top nearer O's top, beside O, one spacing from the top", 0, {4500, 30, 900, 900}, -480, 30},
        {"top nearer O's top, over O", 3000, {3300, 3090, 900, 900}, Untouched, 3450},
        {"over O, moved to less than a spacing from the bottom", 3150, {3300, 3240, 900, 900}, 3570, 3600},
        {"over O, moved to one spacing from the bottom", 3120, {3300, 3210, 900, 900}, Untouched, 3570},

        // Neither: beside O the tops line up, over O the candidate is just
        // below O. Where C's bottom stands less than a spacing from the
        // surface's bottom, beside O the candidate is one spacing up from it;
        // over O, C itself moves there at once. (With C's bottom exactly one
        // spacing from the surface's bottom, that move would leave C where it
        // is, so no row can tell a strict test from a non-strict one there.)
        {"O inside C, beside O", 3000, {4500, 2850, 900, 900}, 3000, 2850},
        {"O inside C, beside O, one spacing from the bottom", 3720, {4500, 3570, 900, 900}, 3720, 3570},
        {"O inside C, beside O, less than a spacing from the bottom", 3720, {4500, 3585, 900, 900}, 3570, 3585},
        {"O inside C, over O", 3000, {3300, 2850, 900, 900}, 3450, 2850},
        {"O inside C, over O, less than a spacing from the bottom", 3720, {3300, 3585, 900, 900}, 4170, 3570},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Surface s;
        const Rect oRect{OLeft, tc.oTop, OWidth, OHeight};
        const LayoutKey& o = PlaceRect(s, SlotO, oRect);
        const LayoutKey& c = PlaceRect(s, SlotC, tc.c);
        ASSERT_EQ(RectOf(c), tc.c);

        double newTop = Untouched;
        ResolveRow(s.doc, SurfaceSize, SlotC, newTop, SlotO);

        EXPECT_EQ(newTop, tc.newTop);
        EXPECT_EQ(RectOf(c), (Rect{tc.c.left, tc.cTop, tc.c.width, tc.c.height}));
        EXPECT_EQ(RectOf(o), oRect);
    }
}

// Lefts and candidates in twips. "Across O" means C shares some of O's rows
// (top 3150); "clear of O" means it does not (top 3600). The column rule
// never moves C itself.
TEST(RowColumnProtection, ResolveColumn) {
    struct Case {
        const char* name;
        float oLeft;
        Rect c;
        double newLeft;  // the candidate afterwards
    } cases[] = {
        // C's right edge at least as near O's left edge as the two left edges
        // are to each other. Clear of O, with the right edge at least as near
        // O's right edge as O's left edge, the left edges line up; otherwise C
        // goes just left of O, or one spacing in where C's left edge stands
        // less than a spacing from the surface's (C's left edge as it stands,
        // not the candidate).
        {"left of O, across O", 3000, {2400, 3150, 900, 420}, 2055},
        {"O's left edge halfway across C, clear of O", 3000, {2700, 3600, 600, 420}, 2355},
        {"right edge nearer O's right edge, clear of O", 3000, {2100, 3600, 1500, 420}, 3000},
        {"right edge halfway across O, clear of O", 3000, {2250, 3600, 1200, 420}, 3000},
        {"right edge nearer O's right edge, across O", 3000, {2100, 3150, 1500, 420}, 1455},
        {"bottom on O's top is across O", 3000, {2100, 2580, 1500, 420}, 1455},
        {"top on O's bottom is across O", 3000, {2100, 3420, 1500, 420}, 1455},
        {"left edge less than a spacing from the surface's", 1200, {15, 3150, 900, 420}, SpaceX},
        {"left edge one spacing from the surface's", 1200, {45, 3150, 900, 420}, 255},

        // Else, C's left edge farther from O's right edge than C's right edge
        // is: across O just right of O, clear of O the left edges line up;
        // either way one spacing in from the surface's right edge where C's
        // right edge stands less than a spacing from it.
        {"left edge in O's left half, across O", 3000, {3300, 3150, 900, 420}, 3945},
        {"left edge in O's left half, clear of O", 3000, {3300, 3600, 900, 420}, 3000},
        {"right edge one spacing from the surface's", 4500, {4455, 3150, 1500, 420}, 5445},
        {"right edge less than a spacing from the surface's", 4500, {4470, 3150, 1500, 420}, 4455},

        // Else, with C's left edge at least as near O's right edge as the two
        // left edges are, or with C across O: just right of O, and the same
        // care at the surface's right edge.
        {"O's right edge halfway across C, clear of O", 3000, {3450, 3600, 900, 420}, 3945},
        {"right of O, clear of O", 3000, {3600, 3600, 900, 420}, 3945},
        {"wide, left edge in O's left half, across O", 3000, {3300, 3150, 1500, 420}, 3945},
        {"left edge in O's right half, one spacing from the right", 4500, {5100, 3150, 855, 420}, 5445},
        {"left edge in O's right half, less than a spacing from the right", 4500, {5115, 3150, 855, 420}, 5100},

        // Else the right edges line up, or C goes one spacing in where its left
        // edge stands less than a spacing from the surface's.
        {"wide, left edge in O's left half, clear of O", 3000, {3300, 3600, 1500, 420}, 2400},
        {"right edges lined up, left edge less than a spacing from the surface's", 0, {15, 3600, 1800, 420}, SpaceX},
        {"right edges lined up, left edge one spacing from the surface's", 0, {45, 3600, 1800, 420}, -900},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Surface s;
        const Rect oRect{tc.oLeft, OTop, OWidth, OHeight};
        const LayoutKey& o = PlaceRect(s, SlotO, oRect);
        const LayoutKey& c = PlaceRect(s, SlotC, tc.c);
        ASSERT_EQ(RectOf(c), tc.c);

        double newLeft = Untouched;
        ResolveColumn(s.doc, SurfaceSize, SlotC, newLeft, SlotO);

        EXPECT_EQ(newLeft, tc.newLeft);
        EXPECT_EQ(RectOf(c), tc.c);
        EXPECT_EQ(RectOf(o), oRect);
    }
}

}  // namespace
}  // namespace tpb
