#pragma once

#include "platform/Picture.h"
#include "platform/controls/Color.h"
#include "platform/controls/Control.h"

namespace tpb {

// A check box. Click runs whenever the value changes, from the user or from
// code.
class CheckBox : public Control {
public:
    using Control::Control;
    bool graphical = false;  // drawn as a toggle button, pressed while checked
    Handler Click;
    const Picture& Image() const { return picture_; }
    void SetPicture(Picture picture);
    int Value() const { return value_; }
    bool Checked() const { return value_ != 0; }
    void SetValue(int value);
    // The user clicked the box: it toggles.
    void UserClick() { SetValue(value_ != 0 ? 0 : 1); }
    // Means the desktop's button face.
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);

private:
    int value_ = 0;
    Picture picture_;
    Color backColor_ = 0;
};

}  // namespace tpb
