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
        case Aspect::Value:
        // The key paints its caption in the key's own font, not the
        // widget's: a font change only repaints it. Rescaling the layout
        // sets each key's font twice, and giving the widget each of them
        // would send font events through the toolkit for nothing.
        case Aspect::Font: widget_->update(); break;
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
