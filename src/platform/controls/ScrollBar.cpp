/*
 * Scroll bar range and value. Code changes run Change and user scrolls run Scroll; both clamp to
 * the range first.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>

namespace tpb {

void ScrollBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    Notify(Aspect::Value);
    // A value outside the narrowed range is moved through SetValue, so Change runs: 80 in 0 to 100
    // becomes 50 when the range is set to 0 to 50.
    if (value_ < min_ || value_ > max_) SetValue(std::clamp(value_, min_, max_));
}

void ScrollBar::SetSteps(int smallChange, int largeChange) {
    smallChange_ = smallChange;
    largeChange_ = largeChange;
    Notify(Aspect::Value);
}

void ScrollBar::SetValue(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
    if (Change) Change();
}

void ScrollBar::UserScroll(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
    if (Scroll) Scroll();
}

}  // namespace tpb
