/*
 * Keeps a Qt slider and a ScrollBar control in step both ways: a value from the slider goes to the
 * control, as a user scroll only while the thumb is held down, and Apply(Value) then writes the
 * control's range, steps and value back into the slider.
 */
#include "skin/ScrollBarView.h"

#include <QAbstractSlider>
#include <QSignalBlocker>

#include "skin/QtViews.h"

namespace tpb::qt {

ScrollBarView::ScrollBarView(ScrollBar& bar, QAbstractSlider* widget) : WidgetView(bar, widget), bar_(bar) {
    widget->setOrientation(Qt::Horizontal);
    widget->setTracking(true);
    QObject::connect(widget, &QAbstractSlider::valueChanged, widget, [this](int value) {
        auto* slider = static_cast<QAbstractSlider*>(widget_.data());
        if (slider->isSliderDown()) {
            bar_.UserScroll(value);
        } else {
            bar_.SetValue(value);
        }
        Apply(Aspect::Value);
    });
}

void ScrollBarView::Apply(Aspect aspect) {
    if (aspect != Aspect::Value) {
        WidgetView::Apply(aspect);
        return;
    }
    auto* slider = static_cast<QAbstractSlider*>(widget_.data());
    // Without the blocker, setRange and setValue would emit valueChanged and feed the value
    // straight back into the bar.
    const QSignalBlocker block(slider);
    slider->setRange(bar_.Min(), bar_.Max());
    slider->setSingleStep(bar_.SmallChange());
    slider->setPageStep(bar_.LargeChange());
    slider->setValue(bar_.Value());
}

}  // namespace tpb::qt
