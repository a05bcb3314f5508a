/*
 * Selecting an option button clears any selected sibling in its group, notifying each cleared view
 * but running no handler.
 */
#include "platform/controls/OptionButton.h"

namespace tpb {

void OptionButton::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    if (value) {
        for (OptionButton* sibling : siblings_) {
            if (sibling != this && sibling->value_) {
                sibling->value_ = false;
                sibling->Notify(Aspect::Value);
            }
        }
    }
    Notify(Aspect::Value);
    if (value && Click) Click();
}

void OptionButton::Group(const std::vector<OptionButton*>& buttons) {
    // Each button gets a copy of the whole list, itself included; SetValue skips itself.
    for (OptionButton* b : buttons) b->siblings_ = buttons;
}

}  // namespace tpb
