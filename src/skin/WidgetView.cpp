#include "skin/WidgetView.h"

#include <QWidget>

#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

WidgetView::WidgetView(Control& control, QWidget* widget) : control_(control), widget_(widget) {
    control_.AttachView(this);
}

WidgetView::~WidgetView() {
    if (control_.View() == this) control_.AttachView(nullptr);
}

void WidgetView::OnChanged(Aspect aspect) {
    if (widget_ != nullptr) Apply(aspect);
}

void WidgetView::SyncAll() {
    for (Aspect a : {Aspect::Geometry, Aspect::Font, Aspect::Caption, Aspect::Value, Aspect::Image, Aspect::BackColor,
                     Aspect::Enabled, Aspect::Pointer, Aspect::ToolTip, Aspect::Items, Aspect::Visible}) {
        OnChanged(a);
    }
}

void WidgetView::Apply(Aspect aspect) {
    switch (aspect) {
        case Aspect::Geometry: widget_->setGeometry(PxRect(control_)); break;
        case Aspect::Visible: widget_->setVisible(control_.Visible()); break;
        case Aspect::Enabled: widget_->setEnabled(control_.Enabled()); break;
        case Aspect::Font: widget_->setFont(ToQFont(control_.Font())); break;
        case Aspect::Pointer: widget_->setCursor(ToCursor(control_.Pointer())); break;
        case Aspect::ToolTip: widget_->setToolTip(PlainToolTip(control_.ToolTipText())); break;
        case Aspect::ZOrder: widget_->raise(); break;
        case Aspect::Focus: widget_->setFocus(); break;
        default: break;
    }
}

}  // namespace tpb::qt
