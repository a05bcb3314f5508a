#pragma once

#include <functional>

#include "skin/WidgetView.h"

class QAbstractButton;

namespace tpb::qt {

// A button with a checked state that the program owns: a click asks the
// control, and the button then shows what the control decided.
class CheckableView : public WidgetView {
public:
    CheckableView(Control& control, QAbstractButton* button, std::function<bool()> checked,
                  std::function<void()> userClick);

protected:
    void Apply(Aspect aspect) override;
    // A key's check box shows the key's name as it is written.
    bool literalCaption_ = false;

private:
    std::function<bool()> checked_;
};

}  // namespace tpb::qt
