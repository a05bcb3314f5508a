#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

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

    // While a window holds its controls' looks, what changes on a control
    // in it is noted, and each widget is brought in line once when the last
    // hold ends, with what its control then is. A box switched off and on
    // again meanwhile is not drawn at all. Holds nest.
    static void HoldLooks(QWidget* window, bool hold);

protected:
    virtual void Apply(Aspect aspect);
    Control& control_;
    QPointer<QWidget> widget_;

private:
    bool NoteHeld(Aspect aspect);
    void ApplyHeld();
    std::uint32_t heldAspects_ = 0;
    static QWidget* holdingWindow_;
    static int holdDepth_;
    static std::vector<WidgetView*> heldViews_;
};

}  // namespace tpb::qt
