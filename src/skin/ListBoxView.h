#pragma once

#include "platform/controls/ListBox.h"
#include "skin/WidgetView.h"

class QListWidget;

namespace tpb::qt {

// A list of texts with one selected entry.
class ListBoxView : public WidgetView {
public:
    ListBoxView(ListBox& list, QListWidget* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    ListBox& list_;
};

}  // namespace tpb::qt
