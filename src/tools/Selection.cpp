// The group selection: Select Keys and Select All, the template key and the
// colour marks.
#include "tools/Selection.h"

#include <algorithm>

#include "app/Program.h"

namespace tpb {

namespace {
// Plain, cyan (the Buffer display box) and green (critical) keys are not selected.
bool IsUnselectedMark(Color c) { return c == ButtonFace() || c == Colors::BufferBox || c == Colors::Critical; }
// Drops every occurrence of key and keeps the order of the rest.
void Remove(std::vector<KeyIndex>& list, KeyIndex key) { list.erase(std::remove(list.begin(), list.end(), key), list.end()); }
}  // namespace

// Returns each selected key to its plain colour, resets the back colour of whichever toggle was
// on, ends both modes and empties the list. Indices that KeyCatalogue rejects keep their colour.
void frmDesigner::ClearSelect() {
    GroupSelection& sel = program_.selection;
    for (KeyIndex k : sel.SelectedKeys) {
        if (KeyCatalogue::IsValid(k)) ctlcmdkeys[k].SetBackColor(PlainColor(k));
    }
    frmSelectKeys& main = program_.main;
    if (sel.SelectKeysMode) {
        main.Selection.SetBackColor(0);
        sel.SelectKeysMode = false;
    }
    if (sel.SelectAllMode) {
        main.SelectionAll.SetBackColor(0);
        sel.SelectAllMode = false;
    }
    sel.SelectedKeys.clear();
}

void frmDesigner::ToggleKey(KeyIndex key, bool fromSpaceBar) {
    GroupSelection& sel = program_.selection;
    frmSelectKeys& main = program_.main;
    // Outside Select Keys mode only the space bar acts. In Select All mode it unchecks Select All.
    // Otherwise it checks Select Keys and goes on only if that actually started the mode, which
    // BeginSelectionToggle refuses to do while the click guard or a resize restore is active.
    if (!sel.SelectKeysMode) {
        if (!fromSpaceBar) return;
        if (sel.SelectAllMode) {
            main.SelectionAll.SetValue(0);
            return;
        }
        main.Selection.SetValue(1);
        if (!sel.SelectKeysMode) return;
    }
    LayoutKey& k = ctlcmdkeys[key];
    // The key's colour is its selection state: Selected marks a member, Template marks the
    // template key, and the plain, Buffer box and critical colours mark a key not yet in the
    // group.
    const Color mark = k.BackColor();
    if (mark == Colors::Selected) {
        k.SetBackColor(PlainColor(key));
        Remove(sel.SelectedKeys, key);
    } else if (mark == Colors::Template) {
        // Pressing the template key does not drop it. From the space bar it ends the whole
        // selection instead.
        if (fromSpaceBar) main.Selection.SetValue(0);
    } else if (IsUnselectedMark(mark)) {
        // With the template last, the newest key takes the Template colour and the previous last
        // key becomes Selected: picking A, B, C leaves A and B Selected and C Template. With the
        // template first, only the first key picked is Template.
        if (sel.TemplateLast) {
            k.SetBackColor(Colors::Template);
            if (!sel.SelectedKeys.empty()) ctlcmdkeys[sel.SelectedKeys.back()].SetBackColor(Colors::Selected);
        } else {
            k.SetBackColor(sel.SelectedKeys.empty() ? Colors::Template : Colors::Selected);
        }
        sel.SelectedKeys.push_back(key);
    }
}

// Keeps a group being built for undo before a selection control changes it.
void frmSelectKeys::SnapshotSelectedGroup() {
    const GroupSelection& sel = program_.selection;
    if (sel.SelectKeysMode && !sel.SelectedKeys.empty()) {
        program_.designer.TakeSnapshot();
        program_.designer.mnuUndo.SetEnabled(true);
    }
}

// What both selection toggles do first: a checked toggle ends the other
// mode and starts with an empty list; an unchecked one ends the selection.
// False while code changes the toggles itself.
bool frmSelectKeys::BeginSelectionToggle(CheckBox& toggle, CheckBox& other) {
    if (program_.doc.KeyClickGuard || program_.designer.RestoringResizeCopy) return false;
    frmDesigner& designer = program_.designer;
    SnapshotSelectedGroup();
    if (toggle.Checked()) {
        if (other.Checked()) {
            designer.ClearSelect();
            // The guard makes the other toggle's click handler return at once when it is unchecked
            // here, since its group was already cleared above.
            KeyClickGuardScope guard(program_.doc);
            other.SetValue(0);
        }
        // The checked toggle is tinted with the Template colour. ClearSelect resets it to 0 later.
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
    GroupSelection& sel = program_.selection;
    frmDesigner& designer = program_.designer;
    if (SelectionAll.Checked()) {
        sel.SelectKeysMode = false;
        sel.SelectAllMode = true;
        // Every visible key joins, in index order, and is marked as Template. Hidden keys are left
        // out. ToggleKey ignores keys in this mode, so the list stays as built here.
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            if (!designer.ctlcmdkeys[k].Visible()) continue;
            designer.ctlcmdkeys[k].SetBackColor(Colors::Template);
            sel.SelectedKeys.push_back(k);
        }
    }
    program_.DoEvents();
    designer.FocusIfVisible();
}

void frmSelectKeys::optTemplate_Click(int index) {
    if (program_.doc.KeyClickGuard || program_.designer.RestoringResizeCopy) return;
    GroupSelection& sel = program_.selection;
    frmDesigner& designer = program_.designer;
    SnapshotSelectedGroup();
    // Any index other than 0 means the template is the last key.
    sel.TemplateLast = index != 0;
    if (sel.SelectKeysMode) {
        {
            // Unchecking Select Keys under the guard keeps Selection_Click from running.
            // ClearSelect then drops the group, whose colours still follow the old template side.
            KeyClickGuardScope guard(program_.doc);
            Selection.SetValue(0);
        }
        designer.ClearSelect();
    }
    designer.FocusIfVisible();
}

void frmSelectKeys::BuildSelectPage() {
    Selection.SetName("Selection");
    Selection.graphical = true;
    Selection.SetCaption("Select Keys");
    Selection.SetFont({"MS Sans Serif", 9.75f, true, false});
    Selection.Move(120, 240, 1335, 565);
    Selection.Click = [this] { Selection_Click(); };
    SelectionAll.SetName("SelectionAll");
    SelectionAll.graphical = true;
    SelectionAll.SetCaption("Select All");
    SelectionAll.SetFont({"MS Sans Serif", 9.75f, true, false});
    SelectionAll.Move(120, 2250, 1335, 565);
    SelectionAll.Click = [this] { SelectionAll_Click(); };
    const char* captions[] = {"Template First", "Template Last"};
    const float tops[] = {840, 1560};
    for (int i = 0; i < 2; ++i) {
        OptionButton& o = optTemplate[static_cast<std::size_t>(i)];
        o.SetName("optTemplate", i);
        o.SetCaption(captions[i]);
        o.Move(120, tops[i], 1455, 615);
        o.Click = [this, i] { optTemplate_Click(i); };
    }
    OptionButton::Group({&optTemplate[0], &optTemplate[1]});
    {
        // Setting the first option under the guard keeps optTemplate_Click from running while the
        // page is built. TemplateLast therefore keeps its default, which already means template
        // first.
        KeyClickGuardScope guard(program_.doc);
        optTemplate[0].SetValue(true);
    }
}

}  // namespace tpb
