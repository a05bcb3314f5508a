// "Advanced Options": the smallest distances between keys and the automatic
// alignment of dropped keys.
#include <string>

#include "app/Program.h"
#include "platform/Numbers.h"

namespace tpb {

void frmSelectKeys::RefreshSpacingLabels() {
    lblSpace[0].SetCaption(std::to_string(program_.doc.SpaceX));
    lblSpace[1].SetCaption(std::to_string(program_.doc.SpaceY));
}

void frmSelectKeys::hscSpaceX_Change() {
    program_.doc.SpaceX = static_cast<std::int16_t>(hscSpaceX.Value());
    program_.designer.UpdateMinWindowSize();
    RefreshSpacingLabels();
    program_.DoEvents();
}

void frmSelectKeys::hscSpaceY_Change() {
    program_.doc.SpaceY = static_cast<std::int16_t>(hscSpaceY.Value());
    program_.designer.UpdateMinWindowSize();
    RefreshSpacingLabels();
    program_.DoEvents();
}

void frmSelectKeys::sldNear_Change() {
    program_.spacing.NearFactor = static_cast<std::int16_t>(sldNear.Value());
    program_.DoEvents();
}

void frmSelectKeys::AutoSpace_Click(int /*index*/) {
    ApplyAlignmentChoice(program_.spacing, *this);
    program_.DoEvents();
    program_.designer.FocusIfVisible();
}

void frmSelectKeys::cmdReset_Click() {
    const ScreenMetrics screen = program_.platform.Screen();
    hscSpaceY.SetValue(static_cast<int>(RoundHalfEven(screen.twipsPerPixelY)));
    hscSpaceX.SetValue(static_cast<int>(RoundHalfEven(screen.twipsPerPixelX)));
    sldNear.SetValue(NearInitial);
    AutoSpace[1].SetValue(true);
}

}  // namespace tpb
