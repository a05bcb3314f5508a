#pragma once

#include "platform/controls/Control.h"

namespace tpb {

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

    // With its real window attached again after work the window system did
    // not see: asks the window for the rectangle the state holds, when that
    // moved, and shows every other aspect that changed.
    void ShowChangesSince(const ControlLook& before) override;

private:
    void Take(const WindowGeometry& geometry, bool runResize);

    IWindowView* window_ = nullptr;
    float clientWidth_ = 0, clientHeight_ = 0;
    WindowState state_ = WindowState::Normal;
};

// Answers a window's requests as the window system does, with no window on
// the screen: the borders and the menu keep their size, the window is never
// larger than the limit, and its client area keeps at least one pixel.
class StandInWindow : public IWindowView {
public:
    // `limitWidth` and `limitHeight`: the largest outer size, in twips.
    StandInWindow(const Form& form, float limitWidth, float limitHeight);
    WindowGeometry RequestGeometry(float left, float top, float width, float height) override;
    WindowGeometry RequestClientSize(float clientWidth, float clientHeight) override;
    void SetUpdatesEnabled(bool /*enabled*/) override {}
    void OnChanged(Aspect /*aspect*/) override {}

private:
    const Form& form_;
    float borderWidth_, borderHeight_;
    float limitWidth_, limitHeight_;
};

}  // namespace tpb
