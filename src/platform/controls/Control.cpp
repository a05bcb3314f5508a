/*
 * Base control state: each setter compares with the stored value, returns on no change, and
 * otherwise sends one Aspect notice to the attached view, if any. Look copies the shown state into
 * a ControlLook. ShowChangesSince compares such a snapshot with the current state to send the
 * notices missed while the view was detached.
 */
#include "platform/controls/Control.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace tpb {

void Control::Move(double left, double top, double width, double height) {
    // Each value is snapped to the pixel grid before the comparison, so a move that lands on the
    // same pixels sends no Geometry notice.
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

// The look holds only what views show; Tag, whose setter never notifies, is left out.
ControlLook Control::Look() const {
    ControlLook look;
    look.left = left_;
    look.top = top_;
    look.width = width_;
    look.height = height_;
    look.visible = visible_;
    look.enabled = enabled_;
    look.caption = caption_;
    look.font = font_;
    look.pointer = pointer_;
    return look;
}

void Control::ShowChangesSince(const ControlLook& before) {
    // A change to any of the four edges sends a single Geometry notice.
    if (before.left != left_ || before.top != top_ || before.width != width_ || before.height != height_) {
        Notify(Aspect::Geometry);
    }
    if (before.visible != visible_) Notify(Aspect::Visible);
    if (before.enabled != enabled_) Notify(Aspect::Enabled);
    if (before.caption != caption_) Notify(Aspect::Caption);
    if (!(before.font == font_)) Notify(Aspect::Font);
    if (before.pointer != pointer_) Notify(Aspect::Pointer);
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
    // The single-field font setters copy the whole font and go through SetFont, so a field set to
    // its current value sends no Font notice.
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

}  // namespace tpb
