// The group selection: the keys picked with Select Keys or Select All, and
// which of them is the template key.
#pragma once

#include <vector>

#include "model/KeyCatalogue.h"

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

}  // namespace tpb
