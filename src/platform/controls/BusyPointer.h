#pragma once

#include <utility>
#include <vector>

#include "platform/controls/Control.h"

namespace tpb {

// The hourglass pointer on the controls of both windows while a long
// operation runs.
class BusyPointer {
public:
    explicit BusyPointer(std::vector<Control*> controls) : controls_(std::move(controls)) {}
    void Set(bool busy) {
        for (Control* c : controls_) c->SetPointer(busy ? MousePointer::Hourglass : MousePointer::Default);
    }

private:
    std::vector<Control*> controls_;
};

}  // namespace tpb
