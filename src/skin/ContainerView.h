#pragma once

#include "platform/controls/Container.h"
#include "skin/WidgetView.h"

namespace tpb::qt {

// A frame, a page or a picture box: a frame shows its caption as its title.
class ContainerView : public WidgetView {
public:
    ContainerView(Container& container, QWidget* widget);

protected:
    void Apply(Aspect aspect) override;
};

}  // namespace tpb::qt
