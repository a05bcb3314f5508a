// The layout window's size: what a resize does to the keys.
#include <algorithm>

#include "designer/frmDesigner.h"
#include "platform/Numbers.h"

namespace tpb {

frmDesigner::PaintLock::PaintLock(frmDesigner& designer, Form* alsoFrozen) : designer_(designer) {
    if (designer_.state_.UpdateLockHeld()) return;
    designer_.Me.SetUpdatesEnabled(false);
    alsoFrozen_ = alsoFrozen;
    if (alsoFrozen_ != nullptr) alsoFrozen_->SetUpdatesEnabled(false);
    designer_.state_.NoteUpdateLockTaken();
    owns_ = true;
}

frmDesigner::PaintLock::~PaintLock() {
    if (!owns_) return;
    designer_.state_.NoteUpdateLockReleased();
    if (alsoFrozen_ != nullptr) alsoFrozen_->SetUpdatesEnabled(true);
    designer_.Me.SetUpdatesEnabled(true);
}

// A user resize in design mode moves only the surface; a resize made by the
// program, or by the user while a sizing command waits, scales every key of
// the layout with the client area; a user resize of a preview is undone.
void frmDesigner::Form_Resize() {
    if (!loaded_) {
        Frame.Move(0, 0, Me.ClientWidth(), Me.ClientHeight());
        return;
    }
    if (state_.ResizeGuard() || Me.State() == WindowState::Minimized) return;
    if (state_.WindowSizeLocked()) {
        KeepPreviewSize();
        return;
    }
    state_.NoteGeometryChanged();
    if (!ApplySizeLimits()) return;
    PaintLock lock(*this);
    if (doc_.DisplayMode == 0 && state_.SizingInProgress()) TakeResizeCopy();
    if (state_.SizingInProgress() || state_.ModeChangeInProgress()) {
        ScaleKeysWithClient();
        return;
    }
    // The surface follows the client area; the keys stay.
    Frame.Move(Frame.Left(), Frame.Top(), Me.ClientWidth(), Me.ClientHeight());
    state_.NoteGeometryChanged();
    state_.NoteWindowSize({Me.Width(), Me.Height()});
    platform_.DoEvents();
}

void frmDesigner::KeepPreviewSize() {
    {
        const StateGuard guard = state_.HoldResizes();
        Me.SetWindowHeight(state_.LastWindowSize().height);
        Me.SetWindowWidth(state_.LastWindowSize().width);
    }
    state_.ClearGeometryChanged();
}

bool frmDesigner::ApplySizeLimits() {
    // The window's own corrections below do not come back here.
    const StateGuard guard = state_.HoldResizes();
    // Never smaller than the smallest window.
    if (Me.Width() < state_.MinWindowWidth()) Me.SetWindowWidth(state_.MinWindowWidth());
    if (Me.Height() < state_.MinWindowHeight()) Me.SetWindowHeight(state_.MinWindowHeight());
    // While a size is set by hand, a size at which the keys do not fit
    // is refused.
    if (state_.SizingInProgress() && !SetMinKeySize(doc_.DisplayMode == 0)) {
        Me.SetWindowHeight(state_.LastWindowSize().height);
        Me.SetWindowWidth(state_.LastWindowSize().width);
        Frame.Move(Frame.Left(), Frame.Top(), Me.ClientWidth(), Me.ClientHeight());
        return false;
    }
    return true;
}

void frmDesigner::ScaleKeysWithClient() {
    const SizeF client{Me.ClientWidth(), Me.ClientHeight()};
    const SizeF last = state_.LastClientSize();
    if (last.width <= 0 || last.height <= 0) {
        // Nothing to scale from: the keys stay, and the next scaled
        // resize starts from here.
        state_.NoteClientSize(client);
        Frame.Move(0, 0, client.width, client.height);
        state_.NoteWindowSize({Me.Width(), Me.Height()});
        platform_.DoEvents();
        return;
    }
    ScaleX = client.width / last.width;
    ScaleY = client.height / last.height;
    if (client == last) {
        state_.NoteWindowSize({Me.Width(), Me.Height()});
        platform_.DoEvents();
        return;
    }
    bool hidSurface = false;
    if (Frame.Visible()) {
        Frame.SetVisible(false);
        hidSurface = true;
    }
    state_.NoteClientSize(client);
    Frame.Move(static_cast<double>(Frame.Left()) * ScaleX, static_cast<double>(Frame.Top()) * ScaleY, client.width,
               client.height);
    // A key would fall below its smallest size: the whole resize is taken
    // back.
    if (!ScaleShownKeys(client)) RestoreResizeCopy();
    state_.NoteWindowSize({Me.Width(), Me.Height()});
    if (hidSurface) Frame.SetVisible(true);
    platform_.DoEvents();
}

bool frmDesigner::ScaleShownKeys(SizeF client) {
    const bool designSizing = doc_.DisplayMode == 0 && state_.SizingInProgress();
    for (KeyIndex i = 0; i < CheckBoxCount; ++i) {
        if (!boxes_.chkKey[i].Checked()) continue;
        if (!ScaleKey(i, GetKeyMinWidth(i), GetKeyMinHeight(i), client, designSizing)) return false;
    }
    // The Buffer display box, which has no check box, takes part while it
    // is shown: a layout file may show it without the Buffer key, or
    // hide it beside that key.
    return !ctlcmdkeys[BufferBoxKey].Visible() ||
           ScaleKey(BufferBoxKey, state_.MinKeyWidth(), state_.MinKeyHeight(), client, designSizing);
}

bool frmDesigner::ScaleKey(KeyIndex i, double minWidth, double minHeight, SizeF client, bool designSizing) {
    const float cw = client.width, ch = client.height;
    LayoutKey& key = ctlcmdkeys[i];
    double w = RoundHalfEven(key.Width() * ScaleX);
    if (w < minWidth) {
        if (designSizing) return false;
        w = minWidth;
    }
    double h = RoundHalfEven(key.Height() * ScaleY);
    if (h < minHeight) {
        if (designSizing) return false;
        h = minHeight;
    }
    const float fontSize = static_cast<float>(RoundHalfEven(key.Font().size));
    key.SetFontSize(8);
    key.Move(RoundHalfEven(key.Left() * ScaleX), RoundHalfEven(key.Top() * ScaleY), key.Width(), key.Height());
    if (key.Left() + w > cw && cw - key.Left() > 0) w = RoundHalfEven(cw - key.Left());
    if (key.Top() + h > ch && ch - key.Top() > 0) h = RoundHalfEven(ch - key.Top());
    key.Move(key.Left(), key.Top(), w, h);
    key.SetFontSize(fontSize);
    return true;
}

bool frmDesigner::SetMinKeySize(bool strict) {
    const double lastW = state_.LastClientSize().width, lastH = state_.LastClientSize().height;
    double cw = Me.ClientWidth(), ch = Me.ClientHeight();
    if (!strict && ch >= lastH && cw >= lastW) return true;
    if (lastW <= 0 || lastH <= 0) return true;
    const double rx = cw / lastW, ry = ch / lastH;
    cw = RoundHalfEven(cw);
    ch = RoundHalfEven(ch);
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = ctlcmdkeys[k];
        if (!key.Visible()) continue;
        double h = RoundHalfEven(key.Height() * ry);
        if (h < GetKeyMinHeight(k)) {
            if (strict) return false;
            h = GetKeyMinHeight(k);
        }
        double w = RoundHalfEven(key.Width() * rx);
        if (w < GetKeyMinWidth(k)) {
            if (strict) return false;
            w = GetKeyMinWidth(k);
        }
        if (ch < h + RoundHalfEven(key.Top() * ry)) return false;
        if (cw < w + RoundHalfEven(key.Left() * rx)) return false;
    }
    return true;
}

void frmDesigner::TakeResizeCopy() { resizeCopy_.Take(doc_); }

void frmDesigner::RestoreResizeCopy() {
    const StateGuard restoring = state_.RestoringCopy();
    {
        // The window goes back without scaling anything again.
        const StateGuard guard = state_.HoldResizes();
        Me.SetWindowHeight(resizeCopy_.WindowSize().height);
        Me.SetWindowWidth(resizeCopy_.WindowSize().width);
    }
    resizeCopy_.RestoreSurfaceAndKeys(doc_);
}

void frmDesigner::KeepOnScreen() {
    const ScreenMetrics screen = platform_.Screen();
    // A screen that only places windows (that of the batch commands) moves
    // no window the file placed.
    if (!screen.limitsWindows) return;
    double left = Me.Left(), top = Me.Top();
    if (top + Me.Height() > screen.height) top = screen.height - Me.Height();
    if (top < 0) top = 0;
    // A window wider than the screen keeps a left edge beyond the screen's.
    if (left + Me.Width() > screen.width) left = screen.width - Me.Width();
    Me.MoveWindow(left, top, Me.Width(), Me.Height());
}

}  // namespace tpb
