// What every control has, and how a control tells its view what changed.
//
// A setter that changes what the user sees tells the control's view (the
// skin implements the views; core tests run without any). Geometry setters
// keep the rectangle on the screen's pixel grid, so every algorithm reads
// back whole pixels as it would from real widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/Picture.h"

namespace tpb {

struct FontSpec {
    std::string name = "MS Sans Serif";
    float size = 8.25f;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

enum class MousePointer { Default, Arrow, Hourglass, SizeNS, SizeWE, SizeNWSE, SizeNESW, Link };

// What changed on a control, so that a view repaints only that.
enum class Aspect {
    Geometry,
    Visible,
    Enabled,
    Caption,
    Value,
    Font,
    Image,
    BackColor,
    Pointer,
    ZOrder,
    Focus,
    TabOrder,
    ToolTip,
    Items,
    WindowState,
};

class IControlView {
public:
    virtual ~IControlView() = default;
    virtual void OnChanged(Aspect aspect) = 0;
};

// What a view shows of a control. Work done while a control's view is
// detached is shown afterwards by telling the view each aspect that differs
// from the look taken before.
struct ControlLook {
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    std::string caption;
    FontSpec font;
    MousePointer pointer = MousePointer::Default;
    // Of command buttons only.
    std::uint32_t backColor = 0;
    Picture picture;  // held, so that a new picture never passes for the old one
    int tabIndex = 0;
    bool tabStop = true;
};

// What every control has: a place on its container, visibility, an enabled
// state, a caption and a font.
class Control {
public:
    explicit Control(std::string name = {}, int index = -1) : name_(std::move(name)), index_(index) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    void SetName(std::string name, int index = -1) {
        name_ = std::move(name);
        index_ = index;
    }

    void AttachView(IControlView* view) { view_ = view; }
    IControlView* View() const { return view_; }
    // What the view shows now; and, with the view attached again, tells it
    // every aspect that changed since `before` was taken.
    virtual ControlLook Look() const;
    virtual void ShowChangesSince(const ControlLook& before);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    // Places the control; each value lands on the pixel grid.
    void Move(double left, double top, double width, double height);
    void SetLeft(double left) { Move(left, top_, width_, height_); }
    void SetTop(double top) { Move(left_, top, width_, height_); }
    void SetWidth(double width) { Move(left_, top_, width, height_); }
    void SetHeight(double height) { Move(left_, top_, width_, height); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const std::string& text);

    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font);
    void SetFontSize(float size);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetFontName(const std::string& name);

    MousePointer Pointer() const { return pointer_; }
    void SetPointer(MousePointer pointer);

    // Brings the control to the front of its container's stacking order.
    void ZOrder() { Notify(Aspect::ZOrder); }
    // Gives the control the keyboard focus.
    void SetFocus() { Notify(Aspect::Focus); }

protected:
    void Notify(Aspect aspect) {
        if (view_ != nullptr) view_->OnChanged(aspect);
    }

private:
    std::string name_;
    int index_;
    IControlView* view_ = nullptr;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    std::string tag_;
    std::string toolTip_;
    FontSpec font_;
    MousePointer pointer_ = MousePointer::Default;
};

using Handler = std::function<void()>;

}  // namespace tpb
