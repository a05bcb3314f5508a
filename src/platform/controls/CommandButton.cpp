/*
 * Command button setters skip unchanged values and notify the view. Look and ShowChangesSince add
 * colour, picture and tab order to the base control's snapshot, so that changes made while the
 * view was detached are reported afterwards.
 */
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

ControlLook CommandButton::Look() const {
    ControlLook look = Control::Look();
    look.backColor = backColor_;
    look.picture = picture_;
    look.tabIndex = tabIndex_;
    look.tabStop = tabStop_;
    return look;
}

void CommandButton::ShowChangesSince(const ControlLook& before) {
    Control::ShowChangesSince(before);
    if (before.backColor != backColor_) Notify(Aspect::BackColor);
    if (before.picture != picture_) Notify(Aspect::Image);
    // Tab index and tab stop share one TabOrder notice, sent once even when both differ.
    if (before.tabIndex != tabIndex_ || before.tabStop != tabStop_) Notify(Aspect::TabOrder);
}

}  // namespace tpb
