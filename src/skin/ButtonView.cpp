/*
 * Binds a push button to a command button: a click on the widget calls the button's UserClick, a
 * changed caption becomes the widget's text, and other aspects go to WidgetView.
 */
#include "skin/ButtonView.h"

#include <QPushButton>

#include "skin/QtViews.h"

namespace tpb::qt {

ButtonView::ButtonView(CommandButton& button, QPushButton* widget) : WidgetView(button, widget) {
    // The lambda holds the command button by reference, so that button must outlive the widget.
    QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.UserClick(); });
}

void ButtonView::Apply(Aspect aspect) {
    if (aspect == Aspect::Caption) {
        static_cast<QPushButton*>(widget_.data())->setText(MnemonicText(control_.Caption()));
        return;
    }
    WidgetView::Apply(aspect);
}

}  // namespace tpb::qt
