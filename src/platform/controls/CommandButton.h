#pragma once

#include "platform/Picture.h"
#include "platform/controls/Color.h"
#include "platform/controls/Control.h"

namespace tpb {

// A graphical push button with a background colour and a picture: the keys of
// the layout window.
class CommandButton : public Control {
public:
    using Control::Control;
    Handler Click;
    void UserClick() {
        if (Enabled() && Click) Click();
    }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    const Picture& Image() const { return picture_; }
    void SetPicture(Picture picture);
    int TabIndex() const { return tabIndex_; }
    bool TabStop() const { return tabStop_; }
    void SetTabIndex(int index);
    void SetTabStop(bool stop);
    ControlLook Look() const override;
    void ShowChangesSince(const ControlLook& before) override;

private:
    Color backColor_ = 0;
    Picture picture_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
};

}  // namespace tpb
