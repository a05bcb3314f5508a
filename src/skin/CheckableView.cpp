/*
 * Keeps a checkable button showing the checked state the program decides. A click runs the
 * caller's handler, then Apply(Value) reads the state back from checked_. Apply sets the caption,
 * as literal or mnemonic text, or the checked state, and passes any other aspect to WidgetView.
 */
#include "skin/CheckableView.h"

#include <QAbstractButton>
#include <QSignalBlocker>

#include "skin/QtViews.h"

namespace tpb::qt {

CheckableView::CheckableView(Control& control, QAbstractButton* button, std::function<bool()> checked,
                             std::function<void()> userClick)
    : WidgetView(control, button), checked_(std::move(checked)) {
    // Without this, setChecked in Apply would have no effect.
    button->setCheckable(true);
    QObject::connect(button, &QAbstractButton::clicked, button, [this, userClick] {
        userClick();
        Apply(Aspect::Value);  // the handler may have put the button back
    });
}

void CheckableView::Apply(Aspect aspect) {
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    switch (aspect) {
        case Aspect::Caption:
            button->setText(literalCaption_ ? LiteralText(control_.Caption()) : MnemonicText(control_.Caption()));
            break;
        case Aspect::Value: {
            // Blocks the button's signals while the state is set from code, so listeners do not
            // take it for a user change.
            const QSignalBlocker block(button);
            button->setChecked(checked_());
            break;
        }
        default: WidgetView::Apply(aspect);
    }
}

}  // namespace tpb::qt
