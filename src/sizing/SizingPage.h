// The controls of the "Layout Sizing" page of the main window, and the
// menu items of Tapboard's options with the key font command they govern.
#pragma once

#include <array>

#include "platform/controls/CheckBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Container.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/OptionButton.h"

namespace tpb {

struct SizingPage {
    Container fraManual;
    // 0 design size, 1 default size, 2 switch size, 3 minimum size; they
    // stand in the frame in the order 1, 2, 3, 0.
    std::array<CommandButton, 4> cmdOptionsSize;
    Container fraShow;
    std::array<OptionButton, 4> chkShow;  // display modes 0..3
    Container fraAutomatic;
    std::array<CheckBox, 4> chkOptionsSize;  // 1 default, 2 switch, 3 minimum; 0 unused
    CommandButton cmdCritical;
};

// "Change Font..." of the Key Caps menu, and the Tapboard menu with its
// three options.
struct KeyboardOptionMenus {
    MenuItem mnuOptionsFont;
    MenuItem mnuOptionsTPB, mnuOptionsAllowResize, mnuOptionsAllowSmall, mnuOptionsAllowLarge;
};

}  // namespace tpb
