// The display modes: the layout at its design size, and previews at the
// three sizes Tapboard uses.
#pragma once

#include <cstdint>

#include "designer/frmDesigner.h"
#include "editing/Selection.h"
#include "keycaps/Faces.h"
#include "keycaps/KeyCheckBoxes.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "sizing/AutomaticSizing.h"
#include "sizing/SizingContext.h"
#include "sizing/SizingPage.h"

namespace tpb {

class DisplayModes {
public:
    DisplayModes(const SizingContext& ctx, const SelectPage& selectPage, AutomaticSizing& sizing, BusyPointer& busy);

    // Shows the layout in a display mode: 0 design, 1 default size, 2 switch
    // size, 3 minimum size.
    void SwitchDisplayMode(int mode);
    // The next switch to mode 1..3 runs even when that mode is shown.
    bool ForceDisplayRefresh = false;
    // Puts every key back to its design record (with its font when asked).
    void RestoreDesignGeometry(bool withFont);
    // The key-cap size that display mode `mode` shows.
    std::int16_t KeyCapSizeForMode(int mode) const;
    // An automatic sizing box changed: a checked box has its size computed
    // afresh; unchecking keeps the current value as a manual one.
    void AutomaticBoxChanged(int index);

private:
    const SizingContext& context_;
    const SelectPage& selectPage_;
    AutomaticSizing& sizing_;
    BusyPointer& busy_;
};

}  // namespace tpb
