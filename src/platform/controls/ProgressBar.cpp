/*
 * Keeps the value within the range: SetRange(10, 5) sets both ends to 10 and moves the value to
 * 10.
 */
#include "platform/controls/ProgressBar.h"

#include <algorithm>

namespace tpb {

void ProgressBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
    Notify(Aspect::Value);
}

void ProgressBar::SetValue(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
}

}  // namespace tpb
