/*
 * List box edits that notify the view and run Click only when the selection changes.
 */
#include "platform/controls/ListBox.h"

namespace tpb {

void ListBox::AddItem(const std::string& item) {
    items_.push_back(item);
    Notify(Aspect::Items);
}

void ListBox::Clear() {
    items_.clear();
    const bool wasSelected = listIndex_ != -1;
    listIndex_ = -1;
    Notify(Aspect::Items);
    if (wasSelected && Click) Click();
}

void ListBox::SetListIndex(int index) {
    // An index outside -1 to ListCount()-1 is ignored, not clamped; on an empty list only -1 is
    // accepted.
    if (index < -1 || index >= ListCount()) return;
    if (index == listIndex_) return;
    listIndex_ = index;
    Notify(Aspect::Value);
    if (Click) Click();
}

}  // namespace tpb
