// The keyboard sizes computed from the keys' contents, the critical keys,
// and the fit of the layout window around the keys.
#pragma once

#include "designer/frmDesigner.h"
#include "keycaps/Faces.h"
#include "keycaps/KeyCheckBoxes.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "sizing/SizingContext.h"
#include "sizing/SizingPage.h"

namespace tpb {

class AutomaticSizing {
public:
    explicit AutomaticSizing(const SizingContext& ctx);

    struct CapPercentages {
        float Lw = 0, Lh = 0, Sw = 0, Sh = 0;
    };
    // The width-critical and height-critical keys, -1 when none.
    KeyIndex CriticalWidthKey = -1;
    KeyIndex CriticalHeightKey = -1;

    // Fits the window around the keys and fills every keyboard size not set.
    void ComputeKeyboardSizes();
    // Fits the window around the shown keys; false when nothing changed
    // since the last fit or no key is shown.
    bool SetRectangle();
    CapPercentages MeasureCapPercentages();
    // The same, where a key-cap set that is not allowed takes the factors
    // of the other.
    CapPercentages AllowedCapPercentages();
    // The design records take the faces of the current key-cap size.
    void CheckFaces();
    // The factors by which the layout may shrink (below 1) or must grow
    // (above 1) for every key's content to fit; sets the critical keys.
    void Percentage(float& mpw, float& mph);
    // Removes the green marks of the critical keys.
    void ClearCriticalMarks();
    // Marks the critical keys green ("Show Critical Keys").
    void ShowCriticalKeys();

private:
    const SizingContext& context_;
};

}  // namespace tpb
