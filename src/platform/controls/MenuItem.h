#pragma once

#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace tpb {

// A menu item or a menu. Setting the check mark runs nothing; Click runs
// only from the user or when code calls it.
class MenuItem : public Control {
public:
    using Control::Control;
    Handler Click;
    // For a menu: runs just before it drops down, so that it can bring its
    // items up to date.
    Handler Opening;
    bool separator = false;
    bool checkable = false;        // shows a check mark when checked
    std::vector<MenuItem*> items;  // the items of a menu
    // A key that runs the item from any of the program's windows ("F1");
    // none when empty.
    std::string shortcut;
    // A key shown beside the item that the windows handle themselves
    // ("Ctrl+Z"); the menu does not take it.
    std::string shortcutHint;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // Runs the command as a click of the user does, when it is enabled.
    void UserClick() {
        if (Enabled() && Click) Click();
    }

private:
    bool checked_ = false;
};

}  // namespace tpb
