#pragma once

#include "platform/controls/ScrollBar.h"
#include "skin/WidgetView.h"

class QAbstractSlider;

namespace tpb::qt {

// A horizontal scroll bar or a slider.
class ScrollBarView : public WidgetView {
public:
    ScrollBarView(ScrollBar& bar, QAbstractSlider* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    ScrollBar& bar_;
};

}  // namespace tpb::qt
