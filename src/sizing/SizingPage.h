// The controls of the "Layout Sizing" page of the main window.
#pragma once

#include <array>

#include "platform/Controls.h"

namespace tpb {

struct SizingPage {
    Container fraShow;
    std::array<OptionButton, 4> chkShow;  // display modes 0..3
    Container fraAutomatic;
    std::array<CheckBox, 4> chkOptionsSize;  // 1 default, 2 switch, 3 minimum; 0 unused
    CommandButton cmdCritical;
};

}  // namespace tpb
