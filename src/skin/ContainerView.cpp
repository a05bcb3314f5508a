/*
 * A container's caption becomes a group box's title, mnemonic and all; on other widgets a caption
 * does nothing, and other aspects go to the base view.
 */
#include "skin/ContainerView.h"

#include <QGroupBox>

#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

ContainerView::ContainerView(Container& container, QWidget* widget) : WidgetView(container, widget) {}

void ContainerView::Apply(Aspect aspect) {
    if (aspect == Aspect::Caption) {
        if (auto* group = qobject_cast<QGroupBox*>(widget_.data())) group->setTitle(MnemonicText(control_.Caption()));
        return;
    }
    WidgetView::Apply(aspect);
}

}  // namespace tpb::qt
