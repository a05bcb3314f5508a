#pragma once

#include "platform/controls/CommandButton.h"
#include "skin/WidgetView.h"

namespace tpb::qt {

class KeyButtonWidget;

// Shows a key of the layout in its widget, which paints it.
class KeyButtonView : public WidgetView {
public:
    KeyButtonView(CommandButton& key, KeyButtonWidget* widget);

protected:
    void Apply(Aspect aspect) override;
};

}  // namespace tpb::qt
