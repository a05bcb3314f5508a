// A label: a caption, which may be a link that the user clicks.
#pragma once

#include "platform/controls/Color.h"
#include "platform/controls/Control.h"

namespace tpb {

class Label : public Control {
public:
    using Control::Control;
    enum class Align { Left, Right, Center };
    Align alignment = Align::Left;
    bool bordered = false;
    bool wordWrap = false;
    Color backColor = 0;
    bool opaque = false;  // draws its back colour; otherwise transparent
    bool link = false;    // shown as a link: blue and underlined
    // Runs when the user clicks the label.
    Handler Click;
    void UserClick() {
        if (Enabled() && Click) Click();
    }
};

}  // namespace tpb
