// A progress bar from Min to Max.
#pragma once

#include "platform/controls/Control.h"

namespace tpb {

class ProgressBar : public Control {
public:
    using Control::Control;
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void SetRange(int min, int max);
    void SetValue(int value);

private:
    int min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace tpb
