// "Undo Last Change" and "Redo Last Change": the history of the layout's
// changes, its captions and its shortcuts.
#include "designer/ChangeNames.h"
#include "designer/frmDesigner.h"
#include "platform/Text.h"

namespace tpb {

namespace {

// The name of a change put in place of "%1" in a caption pattern.
std::string Named(std::string pattern, const std::string& name) {
    const std::string marker = "%1";
    for (std::size_t at = pattern.find(marker); at != std::string::npos; at = pattern.find(marker, at + name.size())) {
        pattern.replace(at, marker.size(), name);
    }
    return pattern;
}

}  // namespace

void frmDesigner::TakeSnapshot(EditChange change) { RecordChange(tpb::TakeSnapshot(doc_, selection_), change); }

void frmDesigner::RecordChange(UndoSnapshot before, EditChange change) {
    // Any change ends a run of nudges; an arrow step begins one afresh.
    lastArrowStep_ = {};
    changedBeforeStep_ = doc_.Changed;
    history_.NoteLeaving(before, TakeFileOptions(doc_), doc_.Changed);
    history_.Record(std::move(before), change);
    stepState_ = history_.CurrentState();
    RefreshHistoryMenu();
}

void frmDesigner::SettleChange() {
    if (history_.SingleLevel() || !history_.CanUndo()) return;
    const UndoSnapshot now = tpb::TakeSnapshot(doc_, selection_);
    if (history_.CurrentState() == stepState_ && SameFileContent(*history_.NewestState(), now)) {
        // The press or the command moved nothing; at most it selected or
        // unselected keys, which is no change of the layout.
        history_.ForgetNewest();
        doc_.Changed = changedBeforeStep_;
    } else {
        history_.Settle(now);
    }
    RefreshHistoryMenu();
}

void frmDesigner::mnuUndo_Click() { StepHistory(true); }

void frmDesigner::mnuRedo_Click() { StepHistory(false); }

void frmDesigner::StepHistory(bool undo) {
    // Nothing to put back, or a key is being dragged: its drop comes later.
    if (!(undo ? history_.CanUndo() : history_.CanRedo()) || state_.DragInProgress()) return;
    // A nudge after Undo or Redo is a step of its own.
    lastArrowStep_ = {};
    // Every key may go back: the window paints once, when all are back,
    // rather than gathering every key's old and new place into the area to
    // paint one by one, which costs more with each key.
    PaintLock lock(*this);
    // A preview shows scaled copies and keeps its size: the layout goes
    // back to its design first, so that the state put back is what remains
    // and the state it replaces is the design.
    if (doc_.DisplayMode != 0 && owner_ != nullptr) owner_->ReturnToDesignMode();
    const std::string fileName = doc_.FileName;
    const UndoSnapshot now = tpb::TakeSnapshot(doc_, selection_);
    if (!history_.SingleLevel()) history_.NoteLeaving(now, TakeFileOptions(doc_), doc_.Changed);
    const std::optional<UndoSnapshot> state = undo ? history_.Undo(now) : history_.Redo(now);
    if (state) {
        RestoreSnapshot(*state, doc_, selection_, boxes_, selectPage_);
        doc_.DisplayMode = 0;
        RecordAllKeysDesign();
        // One level leaves Changed alone; a history knows which state is
        // the file's.
        if (!history_.SingleLevel()) doc_.Changed = !history_.AtSaved();
        if (owner_ != nullptr && doc_.FileName != fileName) owner_->RefreshCaption();
    }
    RefreshHistoryMenu();
}

void frmDesigner::SetUndoLevels(int levels) {
    history_.SetLevels(levels);
    mnuRedo.SetVisible(!history_.SingleLevel());
    RefreshHistoryMenu();
}

void frmDesigner::ClearHistory() {
    history_.Clear();
    RefreshHistoryMenu();
}

void frmDesigner::KeepNewestChangeOnly() {
    history_.KeepNewestOnly();
    RefreshHistoryMenu();
}

void frmDesigner::MarkSaved() { history_.MarkSaved(tpb::TakeSnapshot(doc_, selection_), TakeFileOptions(doc_)); }

void frmDesigner::NoteSaved(const std::string& fileName) {
    if (history_.SingleLevel()) {
        // One level: saving ends what could be undone.
        ClearHistory();
        return;
    }
    history_.RenameFile(fileName);
    MarkSaved();
}

void frmDesigner::LockHistory(bool locked) {
    historyLocked_ = locked;
    RefreshHistoryMenu();
}

void frmDesigner::ApplyHistoryTexts() {
    mnuUndoMenu.SetCaption(messages_.LookupMessage("mnuUndoMenu", mnuUndoMenu.Caption()));
    undoCaption_ = messages_.LookupMessage("mnuUndo", undoCaption_);
    redoCaption_ = messages_.LookupMessage("mnuRedo", redoCaption_);
    undoNamed_ = messages_.LookupMessage("mnuUndo.Named", undoNamed_);
    redoNamed_ = messages_.LookupMessage("mnuRedo.Named", redoNamed_);
    RefreshHistoryMenu();
}

void frmDesigner::RefreshHistoryMenu() {
    mnuUndo.SetEnabled(!historyLocked_ && history_.CanUndo());
    mnuRedo.SetEnabled(!historyLocked_ && history_.CanRedo());
    const auto caption = [this](bool can, EditChange change, const std::string& plain, const std::string& named) {
        const std::string name = can ? ChangeName(messages_, change) : std::string();
        return name.empty() ? plain : Named(named, MenuLiteral(name));
    };
    mnuUndo.SetCaption(caption(history_.CanUndo(), history_.NextUndo(), undoCaption_, undoNamed_));
    mnuRedo.SetCaption(caption(history_.CanRedo(), history_.NextRedo(), redoCaption_, redoNamed_));
}

bool frmDesigner::IsHistoryKey(int keyCode, int shift) const {
    return keyCode == KeyCode::Z || (keyCode == KeyCode::Y && shift == ShiftState::Ctrl && !history_.SingleLevel());
}

void frmDesigner::HistoryShortcut(int keyCode, int shift) {
    if (doc_.DisplayMode != 0) {
        platform_.Beep();
        return;
    }
    // Each command runs as a click on it does: only while it is enabled.
    if (keyCode == KeyCode::Z && shift == ShiftState::Ctrl) {
        mnuUndo.UserClick();
    } else if ((keyCode == KeyCode::Y && shift == ShiftState::Ctrl) ||
               (keyCode == KeyCode::Z && shift == (ShiftState::Ctrl | ShiftState::Shift))) {
        mnuRedo.UserClick();
    }
}

}  // namespace tpb
