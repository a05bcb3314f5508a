// "Select and Modify Keys": the selection toggles and the template choice.
#include "app/Program.h"

namespace tpb {

// Keeps a group being built for undo before a selection control changes it.
void frmSelectKeys::SnapshotSelectedGroup(EditChange change) {
    const GroupSelection& sel = program_.selection;
    if (sel.SelectKeysMode && !sel.SelectedKeys.empty()) program_.designer.TakeSnapshot(change);
}

// What both selection toggles do first: a checked toggle ends the other
// mode and starts with an empty list; an unchecked one ends the selection.
// False while code changes the toggles itself.
bool frmSelectKeys::BeginSelectionToggle(CheckBox& toggle, CheckBox& other) {
    if (program_.doc.KeyClickGuard || program_.designer.State().RestoringResizeCopy()) return false;
    frmDesigner& designer = program_.designer;
    SnapshotSelectedGroup(EditChange::ChangeSelection);
    if (toggle.Checked()) {
        if (other.Checked()) {
            designer.ClearSelect();
            KeyClickGuardScope guard(program_.doc);
            other.SetValue(0);
        }
        toggle.SetBackColor(Colors::Template);
        program_.selection.SelectedKeys.clear();
    } else {
        designer.ClearSelect();
    }
    return true;
}

void frmSelectKeys::Selection_Click() {
    if (!BeginSelectionToggle(Selection, SelectionAll)) return;
    if (Selection.Checked()) program_.selection.SelectKeysMode = true;
    program_.DoEvents();
    program_.designer.FocusIfVisible();
}

void frmSelectKeys::SelectionAll_Click() {
    if (!BeginSelectionToggle(SelectionAll, Selection)) return;
    if (SelectionAll.Checked()) SelectAllVisibleKeys(program_.selection, program_.doc);
    program_.DoEvents();
    program_.designer.FocusIfVisible();
}

void frmSelectKeys::optTemplate_Click(int index) {
    if (program_.doc.KeyClickGuard || program_.designer.State().RestoringResizeCopy()) return;
    GroupSelection& sel = program_.selection;
    frmDesigner& designer = program_.designer;
    SnapshotSelectedGroup(EditChange::ChangeTemplate);
    sel.TemplateLast = index != 0;
    if (sel.SelectKeysMode) {
        {
            KeyClickGuardScope guard(program_.doc);
            Selection.SetValue(0);
        }
        designer.ClearSelect();
    }
    designer.FocusIfVisible();
}

}  // namespace tpb
