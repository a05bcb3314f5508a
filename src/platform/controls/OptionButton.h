#pragma once

#include <vector>

#include "platform/controls/Control.h"

namespace tpb {

// An option button: one of a group of which at most one is selected.
class OptionButton : public Control {
public:
    using Control::Control;
    Handler Click;
    bool Value() const { return value_; }
    // Selecting runs Click unless the button was already selected; its
    // siblings are deselected without running anything.
    void SetValue(bool value);
    void UserClick() { SetValue(true); }
    // Joins the buttons into one group.
    static void Group(const std::vector<OptionButton*>& buttons);

private:
    bool value_ = false;
    std::vector<OptionButton*> siblings_;
};

}  // namespace tpb
