// Moving, resizing and selecting the focused key with the keyboard, and the
// shortcuts of the layout window. Every key acts once, when it is released.
#include "designer/Alignment.h"
#include "designer/frmDesigner.h"
#include "model/KeyGeometry.h"

namespace tpb {

namespace {

bool IsArrow(int keyCode) {
    return keyCode == KeyCode::Left || keyCode == KeyCode::Up || keyCode == KeyCode::Right || keyCode == KeyCode::Down;
}

// Ctrl+Alt with an arrow shrinks the key. Desktops take Ctrl+Alt with an
// arrow to change workspaces, so Ctrl+Shift with an arrow, which no desktop
// takes, shrinks it too.
bool IsShrink(int shift) {
    return shift == (ShiftState::Ctrl | ShiftState::Alt) || shift == (ShiftState::Ctrl | ShiftState::Shift);
}

// Alt and the shrinking keys with an arrow move one edge of the key; every
// other key moves it, if anything.
bool IsResize(int keyCode, int shift) { return IsArrow(keyCode) && (shift == ShiftState::Alt || IsShrink(shift)); }

}  // namespace

void frmDesigner::EndManualSizingWait() { state_.EndSizingWaitOnKeyUp(); }

void frmDesigner::Form_KeyDown(int keyCode, int shift) {
    (void)keyCode;
    (void)shift;
    state_.NoteSizingKeyDown();
}

void frmDesigner::ctlcmdkeys_KeyDown(KeyIndex index, int keyCode, int shift) {
    (void)index;
    Form_KeyDown(keyCode, shift);
}

bool frmDesigner::RunWindowKey(int keyCode, int shift) {
    if (keyCode == KeyCode::F6) {
        if (owner_ != nullptr) owner_->FocusMainWindow();
        return true;
    }
    if (keyCode != KeyCode::Escape || shift != 0) return false;
    // Through the toggles, so that their handlers keep the group for undo
    // and clear the marks as a click on them does.
    if (selectPage_.Selection.Checked()) {
        selectPage_.Selection.SetValue(0);
    } else if (selectPage_.SelectionAll.Checked()) {
        selectPage_.SelectionAll.SetValue(0);
    }
    return true;
}

bool frmDesigner::RunKeyShortcut(int keyCode, int shift) {
    if (RunWindowKey(keyCode, shift)) return true;
    // Z stops here in every case; Ctrl+Y only when it can redo.
    if (IsHistoryKey(keyCode, shift)) {
        HistoryShortcut(keyCode, shift);
        return true;
    }
    switch (keyCode) {
        case KeyCode::N:
        case KeyCode::O:
        case KeyCode::S:
            // Only Ctrl alone runs the command; with any other modifiers the
            // letter does nothing at all.
            if (owner_ != nullptr) owner_->RunFileShortcut(keyCode, shift);
            return true;
        // F1 has opened Help Topics when it went down: its release moves
        // nothing.
        case KeyCode::F1:
        case KeyCode::F5: return true;
        default: return false;
    }
}

void frmDesigner::Form_KeyUp(int keyCode, int shift) {
    // While a sizing command waits, or a mode switch runs, a key only ends
    // the wait.
    if (state_.SizingInProgress() || state_.ModeChangeInProgress()) {
        EndManualSizingWait();
        return;
    }
    if (IsHistoryKey(keyCode, shift)) {
        HistoryShortcut(keyCode, shift);
        return;
    }
    if (RunWindowKey(keyCode, shift)) return;
    if (owner_ != nullptr) owner_->RunFileShortcut(keyCode, shift);
}

void frmDesigner::ctlcmdkeys_KeyUp(KeyIndex index, int keyCode, int shift) {
    if (!KeyCatalogue::IsValid(index)) return;
    if (state_.SizingInProgress()) {
        EndManualSizingWait();
        return;
    }
    if (state_.ModeChangeInProgress()) {
        platform_.Beep();
        return;
    }
    if (RunKeyShortcut(keyCode, shift)) return;
    // Only the design can be edited, and not while its window size is locked.
    if (doc_.DisplayMode != 0 || state_.WindowSizeLocked()) return;

    LayoutKey& k = ctlcmdkeys[index];
    // The template's rectangle before the key acts, for the group to follow.
    const bool isTemplate =
        (selection_.SelectKeysMode || selection_.SelectAllMode) && k.BackColor() == Colors::Template;
    const KeyGeometry before = KeyGeometry::Of(k);

    if (keyCode == KeyCode::Space) {
        SpaceBarToggle(index);
        return;
    }
    const bool changedBefore = doc_.Changed;
    if (IsArrow(keyCode)) {
        RecordArrowStep(index, keyCode, shift);
        doc_.Changed = true;
        ArrowKeyEdit(index, keyCode, shift);
        KeepArrowMargin(index, keyCode);
    }
    // Every key that gets here aligns the key once more, the modifier keys
    // too: letting go of Shift after Shift+Right aligns the jumped key again.
    MoveSpace(doc_, spacing_, {Frame.Width(), Frame.Height()}, index, state_.AddingKey());
    RecordKeyDesign(index);
    FollowKeyboardTemplate(index, keyCode, shift, isTemplate, before);
    if (history_.SingleLevel()) return;
    // With a history, a key that did not move changed nothing.
    if (KeyGeometry::Of(k) == before) doc_.Changed = changedBefore;
    if (!IsArrow(keyCode)) return;
    SettleChange();
    // A step that moved nothing is gone, and the next arrow begins anew.
    if (history_.CurrentState() == stepState_) {
        lastArrowStep_.state = stepState_;
    } else {
        lastArrowStep_ = {};
    }
}

void frmDesigner::RecordArrowStep(KeyIndex key, int keyCode, int shift) {
    if (history_.SingleLevel()) return;
    const ArrowStep& last = lastArrowStep_;
    if (last.key == key && last.keyCode == keyCode && last.shift == shift && last.state == history_.CurrentState() &&
        last.selected == selection_.SelectedKeys && history_.CanUndo()) {
        return;
    }
    TakeSnapshot(IsResize(keyCode, shift) ? EditChange::ResizeKey : EditChange::MoveKey);
    lastArrowStep_ = {key, keyCode, shift, history_.CurrentState(), selection_.SelectedKeys};
}

// The group follows as it follows the mouse: a resize resizes the others
// on the same edge, by the same amount, and moves none of them, although the
// template's left or top moved with its edge (or, at its smallest size,
// alone); a move moves them.
void frmDesigner::FollowKeyboardTemplate(KeyIndex index, int keyCode, int shift, bool isTemplate,
                                         const KeyGeometry& before) {
    const LayoutKey& k = ctlcmdkeys[index];
    if (!isTemplate) return;
    if (IsResize(keyCode, shift)) {
        if (k.Width() == before.width && k.Height() == before.height) return;
        const int verticalEdge = keyCode == KeyCode::Up ? EdgeTop : keyCode == KeyCode::Down ? EdgeBottom : EdgeNone;
        const int horizontalEdge = keyCode == KeyCode::Left    ? EdgeLeft
                                   : keyCode == KeyCode::Right ? EdgeRight
                                                               : EdgeNone;
        FollowTemplateResize(index, before.width, before.height, verticalEdge, horizontalEdge);
        return;
    }
    if (k.Left() != before.left || k.Top() != before.top) FollowTemplateMove(index, before.left, before.top);
}

// A key selected or unselected with the Space bar is no change of the
// layout: no step, and the layout is as changed as it was.
void frmDesigner::SpaceBarToggle(KeyIndex index) { ToggleKey(index, true); }

// Ctrl moves by one pixel. Shift jumps by the snapping range: toward the
// origin by N spacings less one pixel, away from it by N spacings and one
// pixel. Alt grows the key by one pixel on the arrow's side; Ctrl+Alt, or
// Ctrl+Shift, shrinks it there, never below its smallest size, and a key
// shrunk from the left or top still moves one pixel right or down. Any
// other combination, none included, moves nothing.
void frmDesigner::ArrowKeyEdit(KeyIndex key, int keyCode, int shift) {
    LayoutKey& k = ctlcmdkeys[key];
    const ScreenMetrics screen = platform_.Screen();
    const double px = screen.twipsPerPixelX;
    const double py = screen.twipsPerPixelY;
    const double jumpX = static_cast<double>(spacing_.NearFactor) * doc_.SpaceX;
    const double jumpY = static_cast<double>(spacing_.NearFactor) * doc_.SpaceY;
    const bool shrink = IsShrink(shift);

    switch (keyCode) {
        case KeyCode::Left:
            if (shift == ShiftState::Ctrl) {
                k.SetLeft(k.Left() - px);
            } else if (shift == ShiftState::Shift) {
                k.SetLeft(k.Left() - jumpX + px);
            } else if (shift == ShiftState::Alt) {
                k.SetLeft(k.Left() - px);
                k.SetWidth(k.Width() + px);
            } else if (shrink) {
                k.SetWidth(k.Width() - px);
                if (k.Width() < GetKeyMinWidth(key)) k.SetWidth(GetKeyMinWidth(key));
                k.SetLeft(k.Left() + px);
            }
            break;
        case KeyCode::Right:
            if (shift == ShiftState::Ctrl) {
                k.SetLeft(k.Left() + px);
            } else if (shift == ShiftState::Shift) {
                k.SetLeft(k.Left() + jumpX + px);
            } else if (shift == ShiftState::Alt) {
                k.SetWidth(k.Width() + px);
            } else if (shrink) {
                k.SetWidth(k.Width() - px);
                if (k.Width() < GetKeyMinWidth(key)) k.SetWidth(GetKeyMinWidth(key));
            }
            break;
        case KeyCode::Up:
            if (shift == ShiftState::Ctrl) {
                k.SetTop(k.Top() - py);
            } else if (shift == ShiftState::Shift) {
                k.SetTop(k.Top() - jumpY + py);
            } else if (shift == ShiftState::Alt) {
                k.SetHeight(k.Height() + py);
                k.SetTop(k.Top() - py);
            } else if (shrink) {
                k.SetHeight(k.Height() - py);
                if (k.Height() < GetKeyMinHeight(key)) k.SetHeight(GetKeyMinHeight(key));
                k.SetTop(k.Top() + py);
            }
            break;
        case KeyCode::Down:
            if (shift == ShiftState::Ctrl) {
                k.SetTop(k.Top() + py);
            } else if (shift == ShiftState::Shift) {
                k.SetTop(k.Top() + jumpY + py);
            } else if (shift == ShiftState::Alt) {
                k.SetHeight(k.Height() + py);
            } else if (shrink) {
                k.SetHeight(k.Height() - py);
                if (k.Height() < GetKeyMinHeight(key)) k.SetHeight(GetKeyMinHeight(key));
            }
            break;
        default: break;
    }
}

// The margins that a drop keeps, on the arrow's side only: a key grown past
// the far margin is pushed back with its new size, one grown or moved past
// the near margin is pushed forward.
void frmDesigner::KeepArrowMargin(KeyIndex key, int keyCode) {
    LayoutKey& k = ctlcmdkeys[key];
    const double spaceX = doc_.SpaceX, spaceY = doc_.SpaceY;
    switch (keyCode) {
        case KeyCode::Left:
            if (k.Left() < spaceX) k.SetLeft(spaceX);
            break;
        case KeyCode::Up:
            if (k.Top() < spaceY) k.SetTop(spaceY);
            break;
        case KeyCode::Right:
            if (k.Left() + k.Width() + spaceX > Frame.Width()) k.SetLeft(Frame.Width() - k.Width() - spaceX);
            break;
        case KeyCode::Down:
            if (k.Top() + k.Height() + spaceY > Frame.Height()) k.SetTop(Frame.Height() - k.Height() - spaceY);
            break;
        default: break;
    }
}

}  // namespace tpb
