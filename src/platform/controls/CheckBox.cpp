/*
 * Check box setters: each stores a value only when it differs and tells the view the changed
 * aspect.
 */
#include "platform/controls/CheckBox.h"

#include <utility>

namespace tpb {

void CheckBox::SetValue(int value) {
    // Any nonzero value becomes 1, so SetValue(5) on a checked box returns early and Click does
    // not run.
    value = value != 0 ? 1 : 0;
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
    if (Click) Click();
}

void CheckBox::SetPicture(Picture picture) {
    if (picture_ == picture) return;
    picture_ = std::move(picture);
    Notify(Aspect::Image);
}

void CheckBox::SetBackColor(Color color) {
    if (backColor_ == color) return;
    backColor_ = color;
    Notify(Aspect::BackColor);
}

}  // namespace tpb
