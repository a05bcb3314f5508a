/*
 * Shows the button's caption through setText unchanged, so QPushButton reads an ampersand in it as
 * a mnemonic mark; every other aspect goes to ButtonView.
 */
#include <QPushButton>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtViews.h"

namespace tpb::qt {

MnemonicButtonView::MnemonicButtonView(CommandButton& button, QPushButton* widget) : ButtonView(button, widget) {}

void MnemonicButtonView::Apply(Aspect aspect) {
    if (aspect == Aspect::Caption) {
        static_cast<QPushButton*>(widget_.data())->setText(ToQString(control_.Caption()));
        return;
    }
    ButtonView::Apply(aspect);
}

}  // namespace tpb::qt
