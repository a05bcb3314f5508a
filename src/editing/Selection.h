// The group selection: the keys picked with Select Keys or Select All, and
// which of them is the template key.
#pragma once

#include <array>
#include <vector>

#include "model/LayoutDocument.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Color.h"
#include "platform/controls/OptionButton.h"

namespace tpb {

struct GroupSelection {
    std::vector<KeyIndex> SelectedKeys;  // in the order of selection
    bool SelectKeysMode = false;
    bool SelectAllMode = false;
    bool TemplateLast = false;  // the template is the last selected key, else the first

    // The template key, or -1 while nothing is selected.
    KeyIndex TemplateKey() const {
        if (SelectedKeys.empty()) return -1;
        return TemplateLast ? SelectedKeys.back() : SelectedKeys.front();
    }
};

// The controls of the "Select and Modify Keys" page that the selection uses.
struct SelectPage {
    CheckBox Selection;     // "Select Keys"
    CheckBox SelectionAll;  // "Select All"
    std::array<OptionButton, 2> optTemplate;  // "Template First", "Template Last"
};

// Plain, cyan (the Buffer display box) and green (critical) keys are not
// selected; yellow and red ones are.
bool IsUnselectedMark(Color color);

// Ends the selection: every selected key gets its plain colour back, and
// the selection toggles lose their yellow. The toggles keep their check.
void ClearSelect(GroupSelection& selection, LayoutDocument& doc, SelectPage& page);

// Selects or unselects a key pressed (or given the Space bar) while Select
// Keys mode is on; the Space bar also starts and ends the mode.
void ToggleKey(GroupSelection& selection, LayoutDocument& doc, SelectPage& page, KeyIndex key, bool fromSpaceBar);

// Select All: every visible layout key, in slot order, marked yellow.
void SelectAllVisibleKeys(GroupSelection& selection, LayoutDocument& doc);

}  // namespace tpb
