#pragma once

#include "platform/controls/Control.h"

namespace tpb {

// A horizontal scroll bar or a slider: Change runs whenever the value changes.
class ScrollBar : public Control {
public:
    using Control::Control;
    Handler Change;
    Handler Scroll;  // the thumb is being dragged; the value has changed already
    int Min() const { return min_; }
    int Max() const { return max_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    int Value() const { return value_; }
    void SetRange(int min, int max);
    void SetSteps(int smallChange, int largeChange);
    void SetValue(int value);
    void UserScroll(int value);

private:
    int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1, value_ = 0;
};

using Slider = ScrollBar;

}  // namespace tpb
