// The key check boxes of the main window, one for each slot 0..116: a box
// is checked exactly while its key is part of the layout. The key faces fill
// them, and the layout window and the sizing read them.
#pragma once

#include <array>

#include "model/KeyCatalogue.h"
#include "platform/controls/CheckBox.h"

namespace tpb {

struct KeyCheckBoxes {
    std::array<CheckBox, CheckBoxCount> chkKey;
};

}  // namespace tpb
