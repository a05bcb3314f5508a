#pragma once

#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace tpb {

// A strip of tabs, numbered from 1. Click runs when the user clicks a tab,
// after the strip has selected it.
class TabStrip : public Control {
public:
    using Control::Control;
    Handler Click;
    std::vector<std::string> tabs;
    int SelectedIndex() const { return selected_; }
    void SetTabCaption(int index, const std::string& caption);
    void UserSelect(int index);
    void Select(int index);

private:
    int selected_ = 1;
};

}  // namespace tpb
