// The layout window's state that the whole program consults: what runs on
// the window now (a sizing command, a display mode change, a key being
// added or dragged), the sizes the next resize scales from, and the floors
// of the window and key sizes. Anyone may read it; it changes only through
// the scoped guards and named operations below, so that every change says
// what it is for.
#pragma once

#include <cstdint>

#include "model/LayoutDocument.h"
#include "platform/controls/Form.h"

namespace tpb {

// Sets one flag of the designer state for its lifetime and gives it its exit
// value on every way out, early returns included. It can be moved (into a
// std::optional, for a step that ends before its scope does); a moved-from
// guard does nothing.
class StateGuard {
public:
    StateGuard(StateGuard&& other) noexcept;
    StateGuard& operator=(StateGuard&&) = delete;
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;
    ~StateGuard();

private:
    friend class DesignerState;
    StateGuard(bool& flag, bool value, bool exitValue);

    bool* flag_;
    bool exitValue_;
};

class DesignerState {
public:
    // --- reading ---------------------------------------------------------------
    // A key is being added from its check box: alignment leaves it alone.
    bool AddingKey() const { return addingKey_; }
    // A manual sizing command waits for the user to end the resizing.
    bool SizingInProgress() const { return sizingInProgress_; }
    // The program changes the window's size to show a display mode (or a
    // layout it reads): a resize scales every key.
    bool ModeChangeInProgress() const { return modeChangeInProgress_; }
    // A preview is shown: the user cannot resize the window.
    bool WindowSizeLocked() const { return windowSizeLocked_; }
    // A key or the window changed since the keys were last fitted.
    bool GeometryChanged() const { return geometryChanged_; }
    // The program's own size corrections are under way: resizes do nothing.
    bool ResizeGuard() const { return resizeGuard_; }
    // A PaintLock holds the window's painting.
    bool UpdateLockHeld() const { return updateLockHeld_; }
    // A key is being dragged (between the press that starts it and the drop).
    bool DragInProgress() const { return dragInProgress_; }
    // The resize copy is being put back: key and selection clicks do nothing.
    bool RestoringResizeCopy() const { return restoringResizeCopy_; }
    // The window and client sizes the next scaled resize starts from.
    const SizeF& LastWindowSize() const { return lastWindowSize_; }
    const SizeF& LastClientSize() const { return lastClientSize_; }
    // The height of the window's frame and title bar.
    float NonClientHeight() const { return nonClientHeight_; }
    // The smallest window, from the spacings.
    float MinWindowWidth() const { return minWindowWidth_; }
    float MinWindowHeight() const { return minWindowHeight_; }
    // The floors of every key's smallest size.
    std::int32_t MinKeyWidth() const { return minKeyWidth_; }
    std::int32_t MinKeyHeight() const { return minKeyHeight_; }

    // --- scoped guards ---------------------------------------------------------
    // A key is being added; the flag is down again when the guard ends.
    [[nodiscard]] StateGuard AddingKeyScope() { return {addingKey_, true, false}; }
    // A sizing command waits for the user: the wait begins with no key
    // pressed on the window, and is over when the guard ends.
    [[nodiscard]] StateGuard BeginSizing();
    // The program resizes the window to show a mode; the flag gets its
    // earlier value back when the guard ends.
    [[nodiscard]] StateGuard BeginModeChange() { return {modeChangeInProgress_, true, modeChangeInProgress_}; }
    // The program corrects the window's size: the resizes it causes do
    // nothing. The flag gets its earlier value back.
    [[nodiscard]] StateGuard HoldResizes() { return {resizeGuard_, true, resizeGuard_}; }
    // The resize copy is being put back. The flag gets its earlier value back.
    [[nodiscard]] StateGuard RestoringCopy() { return {restoringResizeCopy_, true, restoringResizeCopy_}; }

    // --- named operations ------------------------------------------------------
    // The window loads: nothing runs on it, its painting is free, and its
    // geometry has to be fitted.
    void ResetForLoad();
    // The key being added is in place (also when a new window set is built).
    void EndAddingKey() { addingKey_ = false; }
    // A key pressed on the layout window while a sizing command waits.
    void NoteSizingKeyDown() {
        if (sizingInProgress_) sizingKeyDown_ = true;
    }
    // A key released on the layout window: ends the wait of a sizing
    // command when the key was pressed there.
    void EndSizingWaitOnKeyUp() {
        if (sizingKeyDown_) sizingInProgress_ = false;
    }
    void LockWindowSize() { windowSizeLocked_ = true; }
    void UnlockWindowSize() { windowSizeLocked_ = false; }
    void NoteGeometryChanged() { geometryChanged_ = true; }
    // Nothing changed since: the keys were fitted, a preview kept its size, or
    // a new layout was built.
    void ClearGeometryChanged() { geometryChanged_ = false; }
    // PaintLock's bookkeeping.
    void NoteUpdateLockTaken() { updateLockHeld_ = true; }
    void NoteUpdateLockReleased() { updateLockHeld_ = false; }
    void BeginDrag() { dragInProgress_ = true; }
    void EndDrag() { dragInProgress_ = false; }
    // The sizes the next scaled resize starts from.
    void NoteSizes(SizeF window, SizeF client) {
        lastWindowSize_ = window;
        lastClientSize_ = client;
    }
    // The same, taken from the window as it stands.
    void NoteSizesOf(const Form& window) {
        NoteSizes({window.Width(), window.Height()}, {window.ClientWidth(), window.ClientHeight()});
    }
    void NoteWindowSize(SizeF window) { lastWindowSize_ = window; }
    void NoteClientSize(SizeF client) { lastClientSize_ = client; }
    void NoteNonClientHeight(float height) { nonClientHeight_ = height; }
    void SetMinWindowSize(float width, float height) {
        minWindowWidth_ = width;
        minWindowHeight_ = height;
    }
    void SetKeyFloors(std::int32_t width, std::int32_t height) {
        minKeyWidth_ = width;
        minKeyHeight_ = height;
    }

private:
    bool addingKey_ = false;
    bool sizingInProgress_ = false;
    bool modeChangeInProgress_ = false;
    bool windowSizeLocked_ = false;
    bool geometryChanged_ = false;
    bool resizeGuard_ = false;
    bool updateLockHeld_ = false;
    bool sizingKeyDown_ = false;
    bool dragInProgress_ = false;
    bool restoringResizeCopy_ = false;
    SizeF lastWindowSize_;
    SizeF lastClientSize_;
    float nonClientHeight_ = 0;
    float minWindowWidth_ = 0;
    float minWindowHeight_ = 0;
    std::int32_t minKeyWidth_ = 0;
    std::int32_t minKeyHeight_ = 0;
};

}  // namespace tpb
