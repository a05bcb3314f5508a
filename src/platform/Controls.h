// The state of the controls that the program reads and writes.
//
// Each window owns its controls as members of these types. A setter that
// changes what the user sees tells the control's view (the skin implements
// the views; core tests run without any). Geometry setters keep the
// rectangle on the screen's pixel grid, so every algorithm reads back whole
// pixels as it would from real widgets.
//
// Value changes run handlers as a classic form toolkit does, and the program
// relies on it: setting a check box's value from code runs its Click handler
// when the value changes; selecting an option button runs its Click when it
// was not selected before (and deselects its siblings); setting a scroll
// bar's or slider's value runs its Change handler when the value changes; a
// menu item's check mark runs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace tpb {

// Colours are 0xRRGGBB.
using Color = std::uint32_t;
namespace Colors {
constexpr Color Template = 0xFFFF00;   // yellow: the template key, and every key in Select All mode
constexpr Color Selected = 0xFF0000;   // red: the other selected keys
constexpr Color Critical = 0x00FF00;   // green: keys that limit the keyboard sizes
constexpr Color BufferBox = 0x00FFFF;  // cyan: the plain colour of the Buffer display box
constexpr Color Window = 0xFFFFFF;
}  // namespace Colors

// The button-face colour of the desktop; set once at start-up from the
// platform.
Color ButtonFace();
void SetButtonFace(Color color);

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

class Label : public Control {
public:
    using Control::Control;
    enum class Align { Left, Right, Center };
    Align alignment = Align::Left;
    bool bordered = false;
    bool wordWrap = false;
    Color backColor = 0;
    bool opaque = false;  // draws its back colour; otherwise transparent
    bool link = false;    // shown as a link: blue and underlined
    // Runs when the user clicks the label.
    Handler Click;
    void UserClick() {
        if (Enabled() && Click) Click();
    }
};

// A frame, a borderless container such as a tab page, or a picture box.
class Container : public Control {
public:
    using Control::Control;
    bool bordered = true;
};

class ProgressBar : public Control {
public:
    using Control::Control;
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void SetRange(int min, int max);
    void SetValue(int value);

private:
    int min_ = 0, max_ = 100, value_ = 0;
};

// A check box. Click runs whenever the value changes, from the user or from
// code.
class CheckBox : public Control {
public:
    using Control::Control;
    bool graphical = false;  // drawn as a toggle button, pressed while checked
    Handler Click;
    const Picture& Image() const { return picture_; }
    void SetPicture(Picture picture);
    int Value() const { return value_; }
    bool Checked() const { return value_ != 0; }
    void SetValue(int value);
    // The user clicked the box: it toggles.
    void UserClick() { SetValue(value_ != 0 ? 0 : 1); }
    // Means the desktop's button face.
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);

private:
    int value_ = 0;
    Picture picture_;
    Color backColor_ = 0;
};

// An option button: one of a group of which at most one is selected.
class OptionButton : public Control {
public:
    using Control::Control;
    Handler Click;
    bool Value() const { return value_; }
    // Selecting runs Click unless the button was already selected; its
    // siblings are deselected without running anything.
    void SetValue(bool value);
    void UserClick() { SetValue(true); }
    // Joins the buttons into one group.
    static void Group(const std::vector<OptionButton*>& buttons);

private:
    bool value_ = false;
    std::vector<OptionButton*> siblings_;
};

// A menu item or a menu. Setting the check mark runs nothing; Click runs
// only from the user or when code calls it.
class MenuItem : public Control {
public:
    using Control::Control;
    Handler Click;
    bool separator = false;
    bool checkable = false;  // shows a check mark when checked
    std::vector<MenuItem*> items;  // the items of a menu
    // A key that runs the item from any of the program's windows ("F1");
    // none when empty.
    std::string shortcut;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // Runs the command as a click of the user does, when it is enabled.
    void UserClick() {
        if (Enabled() && Click) Click();
    }

private:
    bool checked_ = false;
};

// A horizontal scroll bar or a slider: Change runs whenever the value changes.
class ScrollBar : public Control {
public:
    using Control::Control;
    Handler Change;
    Handler Scroll;  // the thumb is being dragged; the value has changed already
    int Min() const { return min_; }
    int Max() const { return max_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    int Value() const { return value_; }
    void SetRange(int min, int max);
    void SetSteps(int smallChange, int largeChange);
    void SetValue(int value);
    void UserScroll(int value);

private:
    int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1, value_ = 0;
};

using Slider = ScrollBar;

// A strip of tabs, numbered from 1. Click runs when the user clicks a tab,
// after the strip has selected it.
class TabStrip : public Control {
public:
    using Control::Control;
    Handler Click;
    std::vector<std::string> tabs;
    int SelectedIndex() const { return selected_; }
    void SetTabCaption(int index, const std::string& caption);
    void UserSelect(int index);
    void Select(int index);

private:
    int selected_ = 1;
};

// A list of texts of which at most one is selected. Click runs whenever the
// selection changes, from the user or from code.
class ListBox : public Control {
public:
    using Control::Control;
    Handler Click;
    const std::vector<std::string>& Items() const { return items_; }
    int ListCount() const { return static_cast<int>(items_.size()); }
    void AddItem(const std::string& item);
    // Empties the list; nothing stays selected.
    void Clear();
    // The selected entry, -1 for none.
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    void UserSelect(int index) { SetListIndex(index); }
    // The selected entry's text, "" when none is selected.
    std::string Text() const { return listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : std::string(); }

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

// A graphical push button with a background colour and a picture: the keys of
// the layout window.
class CommandButton : public Control {
public:
    using Control::Control;
    Handler Click;
    void UserClick() {
        if (Enabled() && Click) Click();
    }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    const Picture& Image() const { return picture_; }
    void SetPicture(Picture picture);
    int TabIndex() const { return tabIndex_; }
    bool TabStop() const { return tabStop_; }
    void SetTabIndex(int index);
    void SetTabStop(bool stop);

private:
    Color backColor_ = 0;
    Picture picture_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
};

enum class WindowState { Normal, Minimized };

// What a window really got after a request to place or size it.
struct WindowGeometry {
    float left = 0, top = 0, width = 0, height = 0;  // outer rectangle
    float clientWidth = 0, clientHeight = 0;
};

class IWindowView : public IControlView {
public:
    // Asks the window system for an outer rectangle; answers with what the
    // window really got (screen limits, minimum sizes), in twips.
    virtual WindowGeometry RequestGeometry(float left, float top, float width, float height) = 0;
    // Asks for a client size, keeping the window's left and top.
    virtual WindowGeometry RequestClientSize(float clientWidth, float clientHeight) = 0;
    // Lets the window paint (true) or freezes its painting (false).
    virtual void SetUpdatesEnabled(bool enabled) = 0;
};

// A top-level window. Program-driven size changes ask the window system,
// take back the size the window really got, and run Resize before they
// return. A resize by the user arrives from the skin as UserResized.
class Form : public Control {
public:
    using Control::Control;
    Handler Resize;

    void AttachWindow(IWindowView* view) {
        window_ = view;
        AttachView(view);
    }
    IWindowView* WindowView() const { return window_; }

    float ClientWidth() const { return clientWidth_; }
    float ClientHeight() const { return clientHeight_; }
    float NonClientHeight() const { return Height() - clientHeight_; }

    // Program-driven placement; runs Resize when the outer size changed.
    void MoveWindow(double left, double top, double width, double height);
    void SetWindowLeft(double left) { MoveWindow(left, Top(), Width(), Height()); }
    void SetWindowTop(double top) { MoveWindow(Left(), top, Width(), Height()); }
    void SetWindowWidth(double width) { MoveWindow(Left(), Top(), width, Height()); }
    void SetWindowHeight(double height) { MoveWindow(Left(), Top(), Width(), height); }
    // Sets the client size (keeping left and top); runs Resize when the
    // outer size changed.
    void SetClientSize(double width, double height);

    // The window system changed the window (the user dragged its border,
    // minimized or restored it). Runs Resize when size or state changed.
    void UserResized(const WindowGeometry& geometry, WindowState state);
    // The window system moved the window without resizing it.
    void UserMoved(float left, float top);

    WindowState State() const { return state_; }
    void SetWindowState(WindowState state);

    void SetUpdatesEnabled(bool enabled) {
        if (window_ != nullptr) window_->SetUpdatesEnabled(enabled);
    }

private:
    void Take(const WindowGeometry& geometry, bool runResize);

    IWindowView* window_ = nullptr;
    float clientWidth_ = 0, clientHeight_ = 0;
    WindowState state_ = WindowState::Normal;
};

// The hourglass pointer on the controls of both windows while a long
// operation runs.
class BusyPointer {
public:
    explicit BusyPointer(std::vector<Control*> controls) : controls_(std::move(controls)) {}
    void Set(bool busy) {
        for (Control* c : controls_) c->SetPointer(busy ? MousePointer::Hourglass : MousePointer::Default);
    }

private:
    std::vector<Control*> controls_;
};

// --- pictures on windows ------------------------------------------------------

// A picture on a window, such as the about box's icons; which picture it
// shows is the skin's artwork, named by `artwork`. Click runs when the user
// clicks it.
class Image : public Control {
public:
    using Control::Control;
    std::string artwork;
    Handler Click;
    void UserClick() {
        if (Enabled() && Click) Click();
    }
};

}  // namespace tpb
