#pragma once

#include "platform/controls/Control.h"

namespace tpb {

// A frame, a borderless container such as a tab page, or a picture box.
class Container : public Control {
public:
    using Control::Control;
    bool bordered = true;
};

}  // namespace tpb
