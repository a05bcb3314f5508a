// The copy of the layout taken before a scaled resize while the design size
// is set by hand: the layout window's outer size, the surface's size and every
// key's rectangle and font size, so that a resize the keys cannot follow is
// taken back exactly.
#pragma once

#include <array>
#include <cstdint>

#include "model/KeyCatalogue.h"
#include "model/KeyGeometry.h"
#include "model/LayoutDocument.h"

namespace tpb {

class ResizeCopy {
public:
    // Copies the window, the surface and every key (shown or not) as they
    // stand now; font sizes are kept in whole points.
    void Take(const LayoutDocument& doc);
    // The window's outer size when the copy was taken. Putting it back is the
    // caller's part: the window must not scale the keys again on the way.
    SizeF WindowSize() const { return window_; }
    // Puts the surface's size and every key's rectangle and font size back as
    // copied; the surface keeps its place.
    void RestoreSurfaceAndKeys(LayoutDocument& doc) const;

private:
    struct KeyEntry : KeyGeometry {
        std::int16_t fontSize = 0;
    };
    std::array<KeyEntry, KeyCount> keys_{};
    SizeF window_;
    SizeF surface_;
};

}  // namespace tpb
