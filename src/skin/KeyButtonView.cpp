#include "skin/KeyButtonView.h"

#include <QWidget>

#include "skin/Accessibility.h"
#include "skin/KeyButtonWidget.h"
#include "skin/QtViews.h"

namespace tpb::qt {

KeyButtonView::KeyButtonView(CommandButton& key, KeyButtonWidget* widget) : WidgetView(key, widget) {}

void KeyButtonView::Apply(Aspect aspect) {
    switch (aspect) {
        case Aspect::Caption:
        case Aspect::Image:
        case Aspect::BackColor:
        case Aspect::Value: widget_->update(); break;
        case Aspect::Font:
            WidgetView::Apply(aspect);
            widget_->update();
            break;
        case Aspect::TabOrder: {
            auto& key = static_cast<CommandButton&>(control_);
            widget_->setFocusPolicy(key.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
            static_cast<KeyButtonWidget*>(widget_.data())->TabOrderChanged();
            break;
        }
        default: WidgetView::Apply(aspect);
    }
    Accessibility::KeyChanged(widget_, aspect);
}

}  // namespace tpb::qt
