/*
 * Keeps a top-level window's state in step with the window system. Program requests are snapped to
 * pixels and sent to the attached IWindowView, or worked out locally when none is attached. Take
 * stores the geometry that was granted and runs Resize when the size changed. User changes arrive
 * through UserResized and UserMoved and are stored without going back to the window. StandInWindow
 * answers requests with fixed borders and a size limit.
 */
#include "platform/controls/Form.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace tpb {

void Form::Take(const WindowGeometry& g, bool runResize) {
    // Outer and client sizes both count as a size change; a change of position alone does not.
    const bool sizeChanged =
        g.width != Width() || g.height != Height() || g.clientWidth != clientWidth_ || g.clientHeight != clientHeight_;
    clientWidth_ = g.clientWidth;
    clientHeight_ = g.clientHeight;
    // The window system already holds this geometry; only the state follows.
    IControlView* view = View();
    AttachView(nullptr);
    Control::Move(g.left, g.top, g.width, g.height);
    AttachView(view);
    if (sizeChanged && runResize && Resize) Resize();
}

void Form::MoveWindow(double left, double top, double width, double height) {
    const float l = SnapX(left), t = SnapY(top);
    const float w = std::max(0.0f, SnapX(width)), h = std::max(0.0f, SnapY(height));
    WindowGeometry g;
    // Without a window, the current border width and non-client height carry over: asking for 4000
    // by 3000 with a 120 border and a 600 non-client height gives a 3880 by 2400 client.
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
        g = {Left(), Top(), w + (Width() - clientWidth_), h + NonClientHeight(), w, h};
    }
    Take(g, true);
}

void Form::UserResized(const WindowGeometry& geometry, WindowState state) {
    // Both differences are taken before Take overwrites the stored values; Take runs no Resize
    // here, so a change of both size and state runs it once.
    const bool stateChanged = state != state_;
    state_ = state;
    const bool sizeChanged = geometry.width != Width() || geometry.height != Height() ||
                             geometry.clientWidth != clientWidth_ || geometry.clientHeight != clientHeight_;
    Take(geometry, false);
    if ((stateChanged || sizeChanged) && Resize) Resize();
}

void Form::UserMoved(float left, float top) {
    // The view is detached so it is not told to move a window the system has already moved; the
    // size is unchanged, so no Resize runs.
    IControlView* view = View();
    AttachView(nullptr);
    Control::Move(left, top, Width(), Height());
    AttachView(view);
}

void Form::SetWindowState(WindowState state) {
    if (state_ == state) return;
    state_ = state;
    Notify(Aspect::WindowState);
    if (Resize) Resize();
}

void Form::ShowChangesSince(const ControlLook& before) {
    const bool moved =
        before.left != Left() || before.top != Top() || before.width != Width() || before.height != Height();
    // Geometry is left out of the base comparison. A moved form instead asks the window for its
    // stored rectangle and takes back what it got, running Resize if the size came out different.
    ControlLook unmoved = before;
    unmoved.left = Left();
    unmoved.top = Top();
    unmoved.width = Width();
    unmoved.height = Height();
    Control::ShowChangesSince(unmoved);
    if (moved && window_ != nullptr) Take(window_->RequestGeometry(Left(), Top(), Width(), Height()), true);
}

StandInWindow::StandInWindow(const Form& form, float limitWidth, float limitHeight)
    : form_(form),
      borderWidth_(form.Width() - form.ClientWidth()),
      borderHeight_(form.NonClientHeight()),
      limitWidth_(limitWidth),
      limitHeight_(limitHeight) {}

WindowGeometry StandInWindow::RequestGeometry(float left, float top, float width, float height) {
    // One pixel in twips, snapped. The limit is floored to whole pixels, never below one: at 15
    // twips per pixel, a limit of 4000 gives 266 pixels, or 3990 twips.
    const float pixelX = SnapX(PixelsToTwipsX(1)), pixelY = SnapY(PixelsToTwipsY(1));
    // The window system's limit is whole pixels.
    const float limitW = SnapX(std::max(1.0, std::floor(static_cast<double>(limitWidth_) / pixelX)) * pixelX);
    const float limitH = SnapY(std::max(1.0, std::floor(static_cast<double>(limitHeight_) / pixelY)) * pixelY);
    // The client area is what the clamped outer size leaves after the fixed borders, but at least
    // one pixel, so with large borders the outer size can exceed the limit.
    const float clientW = std::max(std::min(width, limitW) - borderWidth_, pixelX);
    const float clientH = std::max(std::min(height, limitH) - borderHeight_, pixelY);
    return {left, top, clientW + borderWidth_, clientH + borderHeight_, clientW, clientH};
}

WindowGeometry StandInWindow::RequestClientSize(float clientWidth, float clientHeight) {
    return RequestGeometry(form_.Left(), form_.Top(), clientWidth + borderWidth_, clientHeight + borderHeight_);
}

}  // namespace tpb
