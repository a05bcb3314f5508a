// The spacing and alignment options that last for one run.
#include "editing/SpacingOptions.h"

namespace tpb {

void ApplyAlignmentChoice(SpacingOptions& s, const AdvancedPage& page) {
    if (page.AutoSpace[0].Value()) {
        s.AutoAlign = true;
        s.RowColumnProtection = false;
    } else if (page.AutoSpace[2].Value()) {
        s.AutoAlign = true;
        s.RowColumnProtection = true;
    } else if (page.AutoSpace[1].Value()) {
        s.AutoAlign = false;
        s.RowColumnProtection = false;
    }
}

}  // namespace tpb
