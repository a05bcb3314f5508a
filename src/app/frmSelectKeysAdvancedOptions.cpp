// "Advanced Options": the smallest distances between keys and the automatic
// alignment of dropped keys.
#include <string>

#include "app/frmSelectKeys.h"
#include "designer/frmDesigner.h"
#include "editing/SpacingOptions.h"
#include "model/LayoutDocument.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"

namespace tpb {

void frmSelectKeys::RefreshSpacingLabels() {
    lblSpace[0].SetCaption(std::to_string(doc_.SpaceX));
    lblSpace[1].SetCaption(std::to_string(doc_.SpaceY));
}

// The scroll bar's value is cast to a 16-bit SpaceX before the designer's minimum window size is
// updated, so that update sees the new spacing; the label follows, then pending events run.
void frmSelectKeys::hscSpaceX_Change() {
    doc_.SpaceX = static_cast<std::int16_t>(hscSpaceX.Value());
    designer_.UpdateMinWindowSize();
    RefreshSpacingLabels();
    platform_.DoEvents();
}

// Same steps as SpaceX, for the vertical spacing.
void frmSelectKeys::hscSpaceY_Change() {
    doc_.SpaceY = static_cast<std::int16_t>(hscSpaceY.Value());
    designer_.UpdateMinWindowSize();
    RefreshSpacingLabels();
    platform_.DoEvents();
}

// NearFactor goes only to the spacing options: no label or designer update follows.
void frmSelectKeys::sldNear_Change() {
    spacing_.NearFactor = static_cast<std::int16_t>(sldNear.Value());
    platform_.DoEvents();
}

// The clicked index is ignored; ApplyAlignmentChoice reads the choice from this window's controls.
void frmSelectKeys::AutoSpace_Click(int /*index*/) {
    ApplyAlignmentChoice(spacing_, *this);
    platform_.DoEvents();
    designer_.FocusIfVisible();
}

// Each spacing resets to one screen pixel in twips, rounded half to even: 15 twips per pixel gives
// 15.
void frmSelectKeys::cmdReset_Click() {
    const ScreenMetrics screen = platform_.Screen();
    hscSpaceY.SetValue(static_cast<int>(RoundHalfEven(screen.twipsPerPixelY)));
    hscSpaceX.SetValue(static_cast<int>(RoundHalfEven(screen.twipsPerPixelX)));
    sldNear.SetValue(NearInitial);
    AutoSpace[1].SetValue(true);
}

}  // namespace tpb
