// The spacing and alignment options that last for one run. The spacings
// themselves (SpaceX, SpaceY) are part of the layout document.
#pragma once

#include <array>
#include <cstdint>

#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/ScrollBar.h"

namespace tpb {

struct SpacingOptions {
    std::int16_t NearFactor = 0;  // snapping range, in spacings
    bool AutoAlign = false;
    bool RowColumnProtection = false;
    std::int16_t ExpandMethod = 0;
};

// The range of the spacings and of the snapping range, as the page offers.
constexpr int SpaceMin = 3, SpaceMax = 200, SpaceLargeStep = 5, SpaceInitial = 15;
constexpr int NearMin = 1, NearMax = 20, NearInitial = 10;

// The controls of the "Advanced Options" page.
struct AdvancedPage {
    std::array<Label, 3> lblSpacing;  // the three explanations
    std::array<Label, 2> lblSpace;    // SpaceX and SpaceY
    ScrollBar hscSpaceX;
    ScrollBar hscSpaceY;
    std::array<OptionButton, 3> AutoSpace;  // 0 automatic, 1 manual, 2 with protection
    Label lblNear;
    Label lblFar;
    Slider sldNear;
    CommandButton cmdReset;
};

// The alignment the option buttons choose.
void ApplyAlignmentChoice(SpacingOptions& options, const AdvancedPage& page);

}  // namespace tpb
