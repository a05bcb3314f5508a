#pragma once

#include "platform/controls/TabStrip.h"
#include "skin/WidgetView.h"

class QTabBar;

namespace tpb::qt {

// The strip of tabs over the main window's pages.
class TabStripView : public WidgetView {
public:
    TabStripView(TabStrip& strip, QTabBar* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    TabStrip& strip_;
};

}  // namespace tpb::qt
