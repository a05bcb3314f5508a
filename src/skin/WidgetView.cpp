#include "skin/WidgetView.h"

#include <QWidget>
#include <algorithm>

#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

WidgetView::WidgetView(Control& control, QWidget* widget) : control_(control), widget_(widget) {
    control_.AttachView(this);
}

QWidget* WidgetView::holdingWindow_ = nullptr;
int WidgetView::holdDepth_ = 0;
std::vector<WidgetView*> WidgetView::heldViews_;

namespace {

// What a held window shows late, in the order the widgets take them; the
// pointer, the stacking, the focus and the tab order take effect at once.
constexpr Aspect HeldAspects[] = {Aspect::Geometry,  Aspect::Font,    Aspect::Caption, Aspect::Value,  Aspect::Image,
                                  Aspect::BackColor, Aspect::Enabled, Aspect::ToolTip, Aspect::Visible};

std::uint32_t Bit(Aspect aspect) { return 1U << static_cast<unsigned>(aspect); }

}  // namespace

WidgetView::~WidgetView() {
    if (heldAspects_ != 0) heldViews_.erase(std::find(heldViews_.begin(), heldViews_.end(), this));
    if (control_.View() == this) control_.AttachView(nullptr);
}

void WidgetView::OnChanged(Aspect aspect) {
    if (widget_ == nullptr) return;
    if (holdDepth_ > 0 && NoteHeld(aspect)) return;
    // What the widget was still to show comes first.
    if (heldAspects_ != 0) ApplyHeld();
    Apply(aspect);
}

bool WidgetView::NoteHeld(Aspect aspect) {
    if (std::find(std::begin(HeldAspects), std::end(HeldAspects), aspect) == std::end(HeldAspects)) return false;
    if (widget_->window() != holdingWindow_) return false;
    if (heldAspects_ == 0) heldViews_.push_back(this);
    heldAspects_ |= Bit(aspect);
    return true;
}

void WidgetView::ApplyHeld() {
    const std::uint32_t held = heldAspects_;
    heldAspects_ = 0;
    heldViews_.erase(std::find(heldViews_.begin(), heldViews_.end(), this));
    if (widget_ == nullptr) return;
    for (Aspect aspect : HeldAspects) {
        if ((held & Bit(aspect)) != 0) Apply(aspect);
    }
}

void WidgetView::HoldLooks(QWidget* window, bool hold) {
    if (hold) {
        // One window at a time: a second one is not held.
        if (holdDepth_ == 0) holdingWindow_ = window;
        if (window == holdingWindow_) ++holdDepth_;
        return;
    }
    if (holdDepth_ == 0 || window != holdingWindow_ || --holdDepth_ > 0) return;
    holdingWindow_ = nullptr;
    // Each view leaves the list as it catches up.
    while (!heldViews_.empty()) heldViews_.front()->ApplyHeld();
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
        case Aspect::ToolTip:
            widget_->setToolTip(PlainToolTip(control_.ToolTipText()));
            // A screen reader describes a widget by its tooltip unless told
            // otherwise, and would read the markup that keeps its lines.
            widget_->setAccessibleDescription(AccessibleToolTip(control_.ToolTipText()));
            break;
        case Aspect::ZOrder: widget_->raise(); break;
        case Aspect::Focus: widget_->setFocus(); break;
        default: break;
    }
}

}  // namespace tpb::qt
