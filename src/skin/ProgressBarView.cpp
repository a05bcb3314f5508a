#include "skin/ProgressBarView.h"

#include <QProgressBar>

#include "skin/QtViews.h"

namespace tpb::qt {

namespace {
// A screen shows a new picture about every 16 ms.
constexpr int FrameMs = 16;
}  // namespace

ProgressBarView::ProgressBarView(ProgressBar& bar, QProgressBar* widget) : WidgetView(bar, widget), bar_(bar) {
    widget->setTextVisible(false);
    frame_.setSingleShot(true);
    QObject::connect(&frame_, &QTimer::timeout, &frame_, [this] { ShowValue(); });
}

// A bar stepped faster than the screen shows pictures takes its first step
// at once and the latest one at the end of the frame: it paints at most once
// a frame, and its first and last values always at once.
void ProgressBarView::Apply(Aspect aspect) {
    if (aspect != Aspect::Value) {
        WidgetView::Apply(aspect);
        return;
    }
    const bool atEnd = bar_.Value() == bar_.Min() || bar_.Value() == bar_.Max();
    if (atEnd || !shown_.isValid() || shown_.elapsed() >= FrameMs) {
        frame_.stop();
        ShowValue();
    } else if (!frame_.isActive()) {
        frame_.start(static_cast<int>(FrameMs - shown_.elapsed()));
    }
}

void ProgressBarView::ShowValue() {
    auto* widget = static_cast<QProgressBar*>(widget_.data());
    if (widget == nullptr) return;
    widget->setRange(bar_.Min(), bar_.Max());
    // The bar repaints itself, and only when its filled part changes.
    widget->setValue(bar_.Value());
    shown_.restart();
}

}  // namespace tpb::qt
