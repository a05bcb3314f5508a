#include "platform/qt/QtViews.h"

#include <QProgressBar>

namespace tpb::qt {

ProgressBarView::ProgressBarView(ProgressBar& bar, QProgressBar* widget) : WidgetView(bar, widget), bar_(bar) {
    widget->setTextVisible(false);
}

void ProgressBarView::Apply(Aspect aspect) {
    if (aspect == Aspect::Value) {
        auto* widget = static_cast<QProgressBar*>(widget_.data());
        widget->setRange(bar_.Min(), bar_.Max());
        // The bar repaints itself, and only when its filled part changes.
        widget->setValue(bar_.Value());
        return;
    }
    WidgetView::Apply(aspect);
}

}  // namespace tpb::qt
