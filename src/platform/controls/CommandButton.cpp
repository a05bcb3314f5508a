#include "platform/controls/CommandButton.h"

#include <utility>

namespace tpb {

void CommandButton::SetBackColor(Color color) {
    if (backColor_ == color) return;
    backColor_ = color;
    Notify(Aspect::BackColor);
}

void CommandButton::SetPicture(Picture picture) {
    if (picture_ == picture) return;
    picture_ = std::move(picture);
    Notify(Aspect::Image);
}

void CommandButton::SetTabIndex(int index) {
    if (tabIndex_ == index) return;
    tabIndex_ = index;
    Notify(Aspect::TabOrder);
}

void CommandButton::SetTabStop(bool stop) {
    if (tabStop_ == stop) return;
    tabStop_ = stop;
    Notify(Aspect::TabOrder);
}

}  // namespace tpb
