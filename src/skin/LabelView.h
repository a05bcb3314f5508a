#pragma once

#include "platform/controls/Label.h"
#include "skin/WidgetView.h"

class QLabel;

namespace tpb::qt {

// A label: its text, alignment, border and back colour.
class LabelView : public WidgetView {
public:
    LabelView(Label& label, QLabel* widget);

protected:
    void Apply(Aspect aspect) override;
};

}  // namespace tpb::qt
