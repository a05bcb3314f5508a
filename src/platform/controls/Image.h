#pragma once

#include <string>

#include "platform/controls/Control.h"

namespace tpb {

// A picture on a window, such as the about box's icons; which picture it
// shows is the skin's artwork, named by `artwork`. Click runs when the user
// clicks it.
class Image : public Control {
public:
    using Control::Control;
    std::string artwork;
    Handler Click;
    void UserClick() {
        if (Enabled() && Click) Click();
    }
};

}  // namespace tpb
