// Everything a user can see of a layout, read back from the program, to
// compare a whole state in one assertion and to check the rules that must
// hold after every command.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Program.h"

namespace tpb::test {

struct SeenKey {
    KeyGeometry rect;
    bool visible = false;
    Color color = 0;
    int tabIndex = 0;
    bool tabStop = false;
    int box = -1;  // the check box's value; -1 for the Buffer display box
    bool operator==(const SeenKey&) const = default;
};

struct LayoutState {
    std::array<SeenKey, KeyCount> keys;
    float windowWidth = 0, windowHeight = 0;
    KeyFontSpec keyFont;
    SizePreset def, sw, min;
    int tabCounter = 0;
    bool selectKeys = false, selectAll = false, templateLast = false;
    std::vector<KeyIndex> selected;
    int selectionBox = 0, selectionAllBox = 0;
    Color selectionColor = 0, selectionAllColor = 0;
    bool templateLastOption = false;
    KeyIndex reference = -1;
    std::string fileName;
    bool operator==(const LayoutState&) const = default;
};

inline LayoutState StateOf(Program& p) {
    LayoutState s;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = p.doc.keys[k];
        s.keys[k] = {KeyGeometry::Of(key), key.Visible(), key.BackColor(), key.TabIndex(), key.TabStop(),
                     KeyCatalogue::HasCheckBox(k) ? p.main.chkKey[k].Value() : -1};
    }
    s.windowWidth = p.designer.Me.Width();
    s.windowHeight = p.designer.Me.Height();
    s.keyFont = p.doc.KeyFont;
    s.def = p.doc.DefaultKeyboardSize;
    s.sw = p.doc.SwitchSize;
    s.min = p.doc.MinimumKeyboardSize;
    s.tabCounter = p.doc.TabCounter;
    s.selectKeys = p.selection.SelectKeysMode;
    s.selectAll = p.selection.SelectAllMode;
    s.templateLast = p.selection.TemplateLast;
    s.selected = p.selection.SelectedKeys;
    s.selectionBox = p.main.Selection.Value();
    s.selectionAllBox = p.main.SelectionAll.Value();
    s.selectionColor = p.main.Selection.BackColor();
    s.selectionAllColor = p.main.SelectionAll.BackColor();
    s.templateLastOption = p.main.optTemplate[1].Value();
    s.reference = p.doc.ReferenceKey;
    s.fileName = p.doc.FileName;
    return s;
}

// What must hold whatever the user did: a key is shown exactly when its box
// is checked (the Buffer display box with the Buffer key), and the marks are
// the selection list's.
inline void ExpectWindowsAgree(Program& p, const std::string& where) {
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        EXPECT_EQ(p.doc.keys[k].Visible(), p.main.chkKey[k].Checked()) << where << ", key " << k;
    }
    EXPECT_EQ(p.doc.keys[BufferBoxKey].Visible(), p.main.chkKey[BufferKey].Checked()) << where;
    const GroupSelection& sel = p.selection;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const Color c = p.doc.keys[k].BackColor();
        const bool listed = std::find(sel.SelectedKeys.begin(), sel.SelectedKeys.end(), k) != sel.SelectedKeys.end();
        const bool marked = c == Colors::Template || c == Colors::Selected;
        EXPECT_EQ(marked, listed) << where << ", key " << k;
        if (listed && sel.SelectKeysMode) {
            EXPECT_EQ(c == Colors::Template, k == sel.TemplateKey()) << where << ", key " << k;
        }
    }
}

}  // namespace tpb::test
