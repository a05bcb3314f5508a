// "Select and Modify Keys": the selection toggles and the template choice.
#include "app/frmSelectKeys.h"
#include "designer/frmDesigner.h"
#include "editing/Selection.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"

namespace tpb {

// Keeps a group being built for undo before a selection control changes it;
// with a history of changes, a change of the selection is no step.
void frmSelectKeys::SnapshotSelectedGroup(EditChange change) {
    const GroupSelection& sel = selection_;
    if (!designer_.RecordsSelections()) return;
    if (sel.SelectKeysMode && !sel.SelectedKeys.empty()) designer_.TakeSnapshot(change);
}

// What both selection toggles do first: a checked toggle ends the other
// mode and starts with an empty list; an unchecked one ends the selection.
// False while code changes the toggles itself.
bool frmSelectKeys::BeginSelectionToggle(CheckBox& toggle, CheckBox& other) {
    if (doc_.KeyClickGuard || designer_.State().RestoringResizeCopy()) return false;
    frmDesigner& designer = designer_;
    SnapshotSelectedGroup(EditChange::ChangeSelection);
    if (toggle.Checked()) {
        if (other.Checked()) {
            designer.ClearSelect();
            KeyClickGuardScope guard(doc_);
            other.SetValue(0);
        }
        toggle.SetBackColor(Colors::Template);
        selection_.SelectedKeys.clear();
    } else {
        designer.ClearSelect();
    }
    return true;
}

void frmSelectKeys::Selection_Click() {
    if (!BeginSelectionToggle(Selection, SelectionAll)) return;
    if (Selection.Checked()) selection_.SelectKeysMode = true;
    platform_.DoEvents();
    designer_.FocusIfVisible();
}

void frmSelectKeys::SelectionAll_Click() {
    {
        // Every key of the layout may change its mark: the layout window
        // paints once, when all are marked, rather than gathering every
        // key's place into the area to paint one by one, which costs more
        // with each key.
        frmDesigner::PaintLock lock(designer_);
        if (!BeginSelectionToggle(SelectionAll, Selection)) return;
        if (SelectionAll.Checked()) SelectAllVisibleKeys(selection_, doc_);
    }
    platform_.DoEvents();
    designer_.FocusIfVisible();
}

void frmSelectKeys::optTemplate_Click(int index) {
    if (doc_.KeyClickGuard || designer_.State().RestoringResizeCopy()) return;
    GroupSelection& sel = selection_;
    frmDesigner& designer = designer_;
    SnapshotSelectedGroup(EditChange::ChangeTemplate);
    sel.TemplateLast = index != 0;
    if (sel.SelectKeysMode) {
        {
            KeyClickGuardScope guard(doc_);
            Selection.SetValue(0);
        }
        designer.ClearSelect();
    }
    designer.FocusIfVisible();
}

}  // namespace tpb
