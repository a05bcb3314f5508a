// Only the aligned key moves and its size never changes. Its position is read
// back from the key widget every time it is used, because the row step moves
// the widget at once and later tests of the same pass must see that move.

#include "designer/Alignment.h"

#include <cmath>
#include <cstdint>

namespace tpb {

namespace {

// A key's rectangle as it stands on the surface now.
struct Edges {
    double left, top, width, height, right, bottom;
};

Edges EdgesOf(const LayoutKey& key) {
    // The far edges are sums of the widget's own values, so that the exact
    // edge equalities compare like with like.
    const float right = key.Left() + key.Width();
    const float bottom = key.Top() + key.Height();
    return {key.Left(), key.Top(), key.Width(), key.Height(), right, bottom};
}

// How C lies against O on each axis, on C's current position.
struct Straddle {
    bool topReach;    // C reaches O's top from above
    bool topInside;   // C's top lies inside O's height
    bool leftReach;   // C reaches O's left edge from the left
    bool leftInside;  // C's left edge lies inside O's width
    bool overlap;
};

Straddle StraddleOf(const Edges& c, const Edges& o) {
    Straddle s{};
    s.topReach = c.top < o.top && c.bottom >= o.top;
    s.topInside = c.top > o.top && c.top <= o.bottom;
    s.leftReach = c.left < o.left && c.right >= o.left;
    s.leftInside = c.left > o.left && c.left <= o.right;
    s.overlap = (s.topReach || s.topInside) && (s.leftReach || s.leftInside);
    return s;
}

// A snapping range: the near factor times a spacing, in whole twips.
int SnapRange(std::int16_t nearFactor, std::int16_t space) {
    return static_cast<int>(nearFactor) * static_cast<int>(space);
}

}  // namespace

void MoveSpace(LayoutDocument& doc, const SpacingOptions& spacing, SizeF surface, KeyIndex ctl, bool addingKey) {
    if (addingKey || !spacing.AutoAlign) return;
    if (!KeyCatalogue::IsValid(ctl)) return;

    doc.Changed = true;
    bool rowSettled = false;
    bool columnSettled = false;

    LayoutKey& key = doc.keys[ctl];
    double newLeft = key.Left();
    double newTop = key.Top();
    const bool isTemplate = key.BackColor() == Colors::Template;

    const double sx = doc.SpaceX;
    const double sy = doc.SpaceY;
    const int rangeX = SnapRange(spacing.NearFactor, doc.SpaceX);
    const int rangeY = SnapRange(spacing.NearFactor, doc.SpaceY);

    for (KeyIndex o = 0; o < KeyCount; ++o) {
        const LayoutKey& other = doc.keys[o];
        if (!other.Visible() || o == ctl) continue;
        // The other selected keys follow the template afterwards, so the
        // template does not align against them.
        if (isTemplate && other.BackColor() == Colors::Selected) continue;

        const Edges oe = EdgesOf(other);
        Edges c = EdgesOf(key);

        // A neighbour that shares an edge with the key settles that axis.
        if (oe.bottom == c.bottom || oe.top == c.top) rowSettled = true;
        if (oe.right == c.right || oe.left == c.left) columnSettled = true;

        const Straddle s = StraddleOf(c, oe);

        if (spacing.RowColumnProtection && IsNear(doc, spacing, ctl, o, s.overlap)) {
            if (s.topReach || (s.topInside && s.overlap)) {
                if (!rowSettled) {
                    ResolveRow(doc, surface, ctl, newTop, o);
                    rowSettled = true;
                }
            }
            if (s.leftReach || (s.leftInside && s.overlap)) {
                if (!columnSettled) {
                    ResolveColumn(doc, surface, ctl, newLeft, o);
                    columnSettled = true;
                }
            }
        }

        // Gap snapping, on the key's current position (the row step may have
        // moved it). A later snap overwrites an earlier one.
        if (!IsNear(doc, spacing, ctl, o, s.overlap)) continue;
        c = EdgesOf(key);
        if (std::fabs(c.left - oe.right) < rangeX) newLeft = oe.right + sx;           // just right of O
        if (std::fabs(oe.left - c.right) < rangeX) newLeft = oe.left - c.width - sx;  // just left of O
        if (std::fabs(c.top - oe.bottom) < rangeY) newTop = oe.bottom + sy;           // just below O
        if (std::fabs(oe.top - c.bottom) < rangeY) newTop = oe.top - c.height - sy;   // just above O
    }

    key.SetTop(newTop);
    key.SetLeft(newLeft);

    // Keep the key on the surface: back to 0 at the top and left, one spacing
    // from the bottom and right edges.
    const double fw = surface.width;
    const double fh = surface.height;
    if (key.Top() < 0) key.SetTop(0);
    if (key.Left() < 0) key.SetLeft(0);
    if (EdgesOf(key).bottom > fh) key.SetTop(fh - sy - key.Height());
    if (EdgesOf(key).right > fw) key.SetLeft(fw - sx - key.Width());
}

bool IsNear(const LayoutDocument& doc, const SpacingOptions& spacing, KeyIndex c, KeyIndex o, bool overlap) {
    if (overlap) return true;
    const Edges ce = EdgesOf(doc.keys[c]);
    const Edges oe = EdgesOf(doc.keys[o]);
    const int rangeX = SnapRange(spacing.NearFactor, doc.SpaceX);
    const int rangeY = SnapRange(spacing.NearFactor, doc.SpaceY);
    // The key widened by the snapping ranges.
    const double l = ce.left - rangeX;
    const double r = ce.right + rangeX;
    const double t = ce.top - rangeY;
    const double b = ce.bottom + rangeY;
    const bool vertical = (oe.top > t && oe.top <= b) || (t > oe.top && t <= oe.bottom);
    const bool horizontal = (oe.left > l && oe.left <= r) || (l > oe.left && l <= oe.right);
    return vertical && horizontal;
}

void ResolveRow(LayoutDocument& doc, SizeF surface, KeyIndex c, double& newTop, KeyIndex o) {
    LayoutKey& key = doc.keys[c];
    const Edges oe = EdgesOf(doc.keys[o]);
    const Edges ce = EdgesOf(key);
    const double sy = doc.SpaceY;
    const double fh = surface.height;
    const bool noHorizontalOverlap = ce.right < oe.left || ce.left > oe.right;
    const double height = ce.height;

    if (std::fabs(ce.bottom - oe.top) <= std::fabs(oe.top - ce.top)) {
        // The key's bottom is at least as near O's top as the two tops are.
        if (std::fabs(ce.bottom - oe.top) < std::fabs(ce.bottom - oe.bottom)) {
            newTop = oe.top - height - sy;  // just above O
        } else if (noHorizontalOverlap) {
            newTop = oe.top;  // tops aligned
            return;
        } else {
            key.SetTop(oe.top - height - sy);
        }
        if (key.Top() < sy) newTop = sy;
    } else if (std::fabs(oe.bottom - ce.top) <= std::fabs(ce.bottom - oe.bottom)) {
        // The key's top is at least as near O's bottom as the two bottoms are.
        if (std::fabs(oe.bottom - ce.top) <= std::fabs(ce.top - oe.top)) {
            newTop = oe.bottom + sy;  // just below O
        } else if (noHorizontalOverlap) {
            newTop = oe.bottom - height;  // bottoms aligned
            if (key.Top() < sy) newTop = sy;
            return;
        } else {
            key.SetTop(oe.bottom + sy);
        }
        if (key.Top() + height + sy > fh) newTop = fh - sy - height;
    } else if (noHorizontalOverlap) {
        newTop = oe.top;  // tops aligned
        if (key.Top() + height + sy > fh) newTop = fh - sy - height;
    } else {
        newTop = oe.bottom + sy;  // below O
        if (key.Top() + height + sy > fh) key.SetTop(fh - sy - height);
    }
}

void ResolveColumn(const LayoutDocument& doc, SizeF surface, KeyIndex c, double& newLeft, KeyIndex o) {
    const LayoutKey& key = doc.keys[c];
    const Edges oe = EdgesOf(doc.keys[o]);
    const Edges ce = EdgesOf(key);
    const double sx = doc.SpaceX;
    const double fw = surface.width;
    const bool noVerticalOverlap = ce.bottom < oe.top || ce.top > oe.bottom;
    const double width = ce.width;
    const double right = ce.right;

    if (std::fabs(right - oe.left) <= std::fabs(oe.left - ce.left)) {
        // The key's right edge is at least as near O's left edge as the two
        // left edges are.
        if (std::fabs(right - oe.left) >= std::fabs(right - oe.right) && noVerticalOverlap) {
            newLeft = oe.left;  // left edges aligned
            return;
        }
        newLeft = oe.left - width - sx;  // just left of O
        if (key.Left() < sx) newLeft = sx;
    } else if (std::fabs(oe.right - ce.left) > std::fabs(right - oe.right)) {
        newLeft = noVerticalOverlap ? oe.left : oe.right + sx;
        if (right + sx > fw) newLeft = fw - sx - width;
    } else if (std::fabs(oe.right - ce.left) <= std::fabs(ce.left - oe.left) || !noVerticalOverlap) {
        newLeft = oe.right + sx;  // just right of O
        if (right + sx > fw) newLeft = fw - sx - width;
    } else {
        newLeft = oe.right - width;  // right edges aligned
        if (key.Left() < sx) newLeft = sx;
    }
}

}  // namespace tpb
