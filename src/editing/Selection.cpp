// The group selection: Select Keys and Select All, the template key and the
// colour marks.
#include "editing/Selection.h"

#include <algorithm>

namespace tpb {

// Keys with any other colour, such as Selected or Template, count as already picked when ToggleKey
// meets them.
bool IsUnselectedMark(Color c) { return c == ButtonFace() || c == Colors::BufferBox || c == Colors::Critical; }

namespace {
// The erase-remove idiom drops every copy of the key, not only the first.
void Remove(std::vector<KeyIndex>& list, KeyIndex key) { list.erase(std::remove(list.begin(), list.end(), key), list.end()); }
}  // namespace

void ClearSelect(GroupSelection& sel, LayoutDocument& doc, SelectPage& page) {
    // Keys that fail KeyCatalogue::IsValid keep whatever colour they had.
    for (KeyIndex k : sel.SelectedKeys) {
        if (KeyCatalogue::IsValid(k)) doc.keys[k].SetBackColor(PlainColor(k));
    }
    if (sel.SelectKeysMode) {
        page.Selection.SetBackColor(0);
        sel.SelectKeysMode = false;
    }
    if (sel.SelectAllMode) {
        page.SelectionAll.SetBackColor(0);
        sel.SelectAllMode = false;
    }
    sel.SelectedKeys.clear();
}

// While the mode is off only the Space bar acts. In Select All it just unticks that box. Otherwise
// it ticks Select Keys, and the key is toggled only if that has turned the mode on.
void ToggleKey(GroupSelection& sel, LayoutDocument& doc, SelectPage& page, KeyIndex key, bool fromSpaceBar) {
    if (!sel.SelectKeysMode) {
        if (!fromSpaceBar) return;
        if (sel.SelectAllMode) {
            page.SelectionAll.SetValue(0);
            return;
        }
        page.Selection.SetValue(1);
        if (!sel.SelectKeysMode) return;
    }
    LayoutKey& k = doc.keys[key];
    const Color mark = k.BackColor();
    if (mark == Colors::Selected) {
        k.SetBackColor(PlainColor(key));
        Remove(sel.SelectedKeys, key);
    } else if (mark == Colors::Template) {
        if (fromSpaceBar) page.Selection.SetValue(0);
    } else if (IsUnselectedMark(mark)) {
        // With the template last, the new key becomes the template and the previous last key turns
        // Selected. For example, with A then B picked, adding C marks C as template and B yellow.
        if (sel.TemplateLast) {
            k.SetBackColor(Colors::Template);
            if (!sel.SelectedKeys.empty()) doc.keys[sel.SelectedKeys.back()].SetBackColor(Colors::Selected);
        } else {
            k.SetBackColor(sel.SelectedKeys.empty() ? Colors::Template : Colors::Selected);
        }
        sel.SelectedKeys.push_back(key);
    }
}

void SelectAllVisibleKeys(GroupSelection& sel, LayoutDocument& doc) {
    sel.SelectKeysMode = false;
    sel.SelectAllMode = true;
    // Keys are appended in slot order after whatever the list already holds.
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (!doc.keys[k].Visible()) continue;
        doc.keys[k].SetBackColor(Colors::Template);
        sel.SelectedKeys.push_back(k);
    }
}

}  // namespace tpb
