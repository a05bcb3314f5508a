/*
 * Fills and reads back the copy declared in ResizeCopy.h: Take records the window and surface
 * sizes and each key's geometry with its font size rounded to whole points, and
 * RestoreSurfaceAndKeys writes the surface and keys back, leaving the window to the caller.
 */
#include "designer/ResizeCopy.h"

#include "platform/Numbers.h"

namespace tpb {

void ResizeCopy::Take(const LayoutDocument& doc) {
    window_ = {doc.window.Width(), doc.window.Height()};
    surface_ = {doc.surface.Width(), doc.surface.Height()};
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = doc.keys[k];
        keys_[k] = {KeyGeometry::Of(key), static_cast<std::int16_t>(RoundHalfEven(key.Font().size))};
    }
}

void ResizeCopy::RestoreSurfaceAndKeys(LayoutDocument& doc) const {
    Container& surface = doc.surface;
    surface.Move(surface.Left(), surface.Top(), surface_.width, surface_.height);
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        LayoutKey& key = doc.keys[k];
        const KeyEntry& e = keys_[k];
        key.SetFontSize(e.fontSize);
        e.ApplyTo(key);
    }
}

}  // namespace tpb
