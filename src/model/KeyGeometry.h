// A key's rectangle on the layout surface, in twips: what the design records,
// the resize copy, the layout file and the undo snapshot keep of a key.
#pragma once

#include "platform/controls/Control.h"

namespace tpb {

struct KeyGeometry {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const KeyGeometry&) const = default;

    // The rectangle a key (or any control) has now.
    static KeyGeometry Of(const Control& key) { return {key.Left(), key.Top(), key.Width(), key.Height()}; }
    // Puts a key at this rectangle; each value lands on the pixel grid.
    void ApplyTo(Control& key) const { key.Move(left, top, width, height); }
};

}  // namespace tpb
