#pragma once

#include "platform/controls/CommandButton.h"
#include "skin/WidgetView.h"

class QPushButton;

namespace tpb::qt {

// A plain push button.
class ButtonView : public WidgetView {
public:
    ButtonView(CommandButton& button, QPushButton* widget);

protected:
    void Apply(Aspect aspect) override;
};

}  // namespace tpb::qt
