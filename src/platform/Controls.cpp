/*
 * Holds the setters of the controls: each compares the new value with the stored one and returns
 * when they are equal; otherwise it stores the value, calls Notify with the Aspect that changed
 * and, for controls that have one, then runs the handler (Click, Change, Scroll, Resize). Geometry
 * is snapped through SnapX and SnapY before the comparison, so a move that lands on the same
 * pixels notifies nothing. Form keeps its client size beside its rectangle and gets its geometry
 * from window_ when there is one, or else computes it from its current frame, detaching its view
 * while it records geometry the window already has.
 */
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace tpb {

namespace {
// Read by every control through ButtonFace, and changed only by SetButtonFace.
Color g_buttonFace = 0xF0F0F0;
}

Color ButtonFace() { return g_buttonFace; }
void SetButtonFace(Color color) { g_buttonFace = color; }

void Control::Move(double left, double top, double width, double height) {
    // Snapping comes before the comparison, so two values that snap to the same pixel count as no
    // change.
    const float l = SnapX(left);
    const float t = SnapY(top);
    // A control is never narrower or lower than nothing.
    const float w = std::max(0.0f, SnapX(width));
    const float h = std::max(0.0f, SnapY(height));
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    Notify(Aspect::Geometry);
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Notify(Aspect::Visible);
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Notify(Aspect::Enabled);
}

void Control::SetCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    Notify(Aspect::Caption);
}

void Control::SetToolTipText(const std::string& text) {
    if (toolTip_ == text) return;
    toolTip_ = text;
    Notify(Aspect::ToolTip);
}

void Control::SetFont(const FontSpec& font) {
    if (font_ == font) return;
    font_ = font;
    Notify(Aspect::Font);
}

void Control::SetFontSize(float size) {
    // Each font setter copies the whole spec and goes through SetFont, so the equality check and
    // the one Font notification stay in one place.
    FontSpec f = font_;
    f.size = size;
    SetFont(f);
}

void Control::SetFontBold(bool bold) {
    FontSpec f = font_;
    f.bold = bold;
    SetFont(f);
}

void Control::SetFontItalic(bool italic) {
    FontSpec f = font_;
    f.italic = italic;
    SetFont(f);
}

void Control::SetFontName(const std::string& name) {
    FontSpec f = font_;
    f.name = name;
    SetFont(f);
}

void Control::SetPointer(MousePointer pointer) {
    if (pointer_ == pointer) return;
    pointer_ = pointer;
    Notify(Aspect::Pointer);
}

void ProgressBar::SetRange(int min, int max) {
    min_ = min;
    // A max below min is raised to min; e.g. SetRange(10, 5) gives 10..10 and moves the value to
    // 10. Notify runs even when nothing changed, and no handler runs.
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
    Notify(Aspect::Value);
}

void ProgressBar::SetValue(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
}

void CheckBox::SetValue(int value) {
    // Any nonzero value is stored as 1, so SetValue(5) on a checked box is no change and runs no
    // Click.
    value = value != 0 ? 1 : 0;
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
    // Click runs after Notify and for changes from code too.
    if (Click) Click();
}

void CheckBox::SetPicture(Picture picture) {
    if (picture_ == picture) return;
    picture_ = std::move(picture);
    Notify(Aspect::Image);
}

void CheckBox::SetBackColor(Color color) {
    if (backColor_ == color) return;
    backColor_ = color;
    Notify(Aspect::BackColor);
}

void OptionButton::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    if (value) {
        // Siblings are cleared through value_ rather than SetValue, so their views are told but
        // their Click handlers do not run; only this button's Click runs.
        for (OptionButton* sibling : siblings_) {
            if (sibling != this && sibling->value_) {
                sibling->value_ = false;
                sibling->Notify(Aspect::Value);
            }
        }
    }
    Notify(Aspect::Value);
    if (value && Click) Click();
}

void OptionButton::Group(const std::vector<OptionButton*>& buttons) {
    // Every button gets the same list, itself included, which SetValue skips; grouping a button
    // again replaces its list.
    for (OptionButton* b : buttons) b->siblings_ = buttons;
}

void MenuItem::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Notify(Aspect::Value);
}

void ScrollBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    Notify(Aspect::Value);
    // The view hears of the new range first; a value outside it is then moved in through SetValue,
    // which runs Change: e.g. value 50 and SetRange(0, 20) notifies, then sets 20 and runs Change.
    if (value_ < min_ || value_ > max_) SetValue(std::clamp(value_, min_, max_));
}

void ScrollBar::SetSteps(int smallChange, int largeChange) {
    smallChange_ = smallChange;
    largeChange_ = largeChange;
    Notify(Aspect::Value);
}

void ScrollBar::SetValue(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
    if (Change) Change();
}

// Like SetValue, but runs Scroll instead of Change.
void ScrollBar::UserScroll(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
    if (Scroll) Scroll();
}

void TabStrip::SetTabCaption(int index, const std::string& caption) {
    // Tab indexes run from 1 to the count of tabs; any other index is ignored.
    if (index < 1 || index > static_cast<int>(tabs.size())) return;
    tabs[index - 1] = caption;
    Notify(Aspect::Items);
}

void TabStrip::Select(int index) {
    if (index < 1 || index > static_cast<int>(tabs.size()) || index == selected_) return;
    selected_ = index;
    Notify(Aspect::Value);
}

void TabStrip::UserSelect(int index) {
    // Click runs even when the tab was already selected, though Select then notifies nothing.
    if (index < 1 || index > static_cast<int>(tabs.size())) return;
    Select(index);
    if (Click) Click();
}

void ListBox::AddItem(const std::string& item) {
    items_.push_back(item);
    Notify(Aspect::Items);
}

void ListBox::Clear() {
    items_.clear();
    const bool wasSelected = listIndex_ != -1;
    listIndex_ = -1;
    Notify(Aspect::Items);
    // Click runs only when a selection was dropped to -1.
    if (wasSelected && Click) Click();
}

void ListBox::SetListIndex(int index) {
    // -1 stands for no selection; indexes past the list are ignored.
    if (index < -1 || index >= ListCount()) return;
    if (index == listIndex_) return;
    listIndex_ = index;
    Notify(Aspect::Value);
    if (Click) Click();
}

void CommandButton::SetBackColor(Color color) {
    if (backColor_ == color) return;
    backColor_ = color;
    Notify(Aspect::BackColor);
}

void CommandButton::SetPicture(Picture picture) {
    if (picture_ == picture) return;
    picture_ = std::move(picture);
    Notify(Aspect::Image);
}

void CommandButton::SetTabIndex(int index) {
    if (tabIndex_ == index) return;
    tabIndex_ = index;
    Notify(Aspect::TabOrder);
}

void CommandButton::SetTabStop(bool stop) {
    if (tabStop_ == stop) return;
    tabStop_ = stop;
    Notify(Aspect::TabOrder);
}

void Form::Take(const WindowGeometry& g, bool runResize) {
    // Taken before the state changes, since Move below updates Width and Height.
    const bool sizeChanged = g.width != Width() || g.height != Height() ||
                             g.clientWidth != clientWidth_ || g.clientHeight != clientHeight_;
    clientWidth_ = g.clientWidth;
    clientHeight_ = g.clientHeight;
    // The window system already holds this geometry; only the state follows.
    IControlView* view = View();
    // Detaching the view keeps Control::Move from sending a Geometry notification for a place the
    // window already has.
    AttachView(nullptr);
    Control::Move(g.left, g.top, g.width, g.height);
    AttachView(view);
    // UserResized passes runResize false and runs Resize itself, so that a change of window state
    // counts as well.
    if (sizeChanged && runResize && Resize) Resize();
}

void Form::MoveWindow(double left, double top, double width, double height) {
    const float l = SnapX(left), t = SnapY(top);
    const float w = std::max(0.0f, SnapX(width)), h = std::max(0.0f, SnapY(height));
    WindowGeometry g;
    if (window_ != nullptr) {
        g = window_->RequestGeometry(l, t, w, h);
    } else {
        // No window system: the window gets what it asks for.
        g = {l, t, w, h, w - (Width() - clientWidth_), h - NonClientHeight()};
    }
    Take(g, true);
}

void Form::SetClientSize(double width, double height) {
    const float w = std::max(0.0f, SnapX(width)), h = std::max(0.0f, SnapY(height));
    WindowGeometry g;
    if (window_ != nullptr) {
        g = window_->RequestClientSize(w, h);
    } else {
        // The outer size is the client size plus the current frame; the position stays.
        g = {Left(), Top(), w + (Width() - clientWidth_), h + NonClientHeight(), w, h};
    }
    Take(g, true);
}

void Form::UserResized(const WindowGeometry& geometry, WindowState state) {
    const bool stateChanged = state != state_;
    state_ = state;
    const bool sizeChanged = geometry.width != Width() || geometry.height != Height() ||
                             geometry.clientWidth != clientWidth_ || geometry.clientHeight != clientHeight_;
    Take(geometry, false);
    if ((stateChanged || sizeChanged) && Resize) Resize();
}

void Form::UserMoved(float left, float top) {
    // Only the position changes, with the view detached as in Take; no Resize runs.
    IControlView* view = View();
    AttachView(nullptr);
    Control::Move(left, top, Width(), Height());
    AttachView(view);
}

void Form::SetWindowState(WindowState state) {
    if (state_ == state) return;
    state_ = state;
    Notify(Aspect::WindowState);
    // Resize runs on every change of state, even when the size stays.
    if (Resize) Resize();
}

}  // namespace tpb

