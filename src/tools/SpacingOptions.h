// The spacing and alignment options that last for one run. The spacings
// themselves (SpaceX, SpaceY) are part of the layout document.
#pragma once

#include <cstdint>

namespace tpb {

struct SpacingOptions {
    std::int16_t NearFactor = 0;  // snapping range, in spacings
    bool AutoAlign = false;
    bool RowColumnProtection = false;
    std::int16_t ExpandMethod = 0;
};

}  // namespace tpb
