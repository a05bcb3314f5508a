#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/controls/Control.h"

namespace tpb::qt {

// Shows one control in one widget: place, visibility, enabled state, font,
// pointer, tooltip, stacking and focus. Subclasses add what their kind of
// control shows.
class WidgetView : public IControlView {
public:
    WidgetView(Control& control, QWidget* widget);
    ~WidgetView() override;
    void OnChanged(Aspect aspect) override;
    // Brings the widget fully in line with the control.
    void SyncAll();
    QWidget* Widget() const { return widget_; }

protected:
    virtual void Apply(Aspect aspect);
    Control& control_;
    QPointer<QWidget> widget_;
};

}  // namespace tpb::qt
