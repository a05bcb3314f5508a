#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace tpb {

// A list of texts of which at most one is selected. Click runs whenever the
// selection changes, from the user or from code.
class ListBox : public Control {
public:
    using Control::Control;
    Handler Click;
    const std::vector<std::string>& Items() const { return items_; }
    int ListCount() const { return static_cast<int>(items_.size()); }
    void AddItem(const std::string& item);
    // Empties the list; nothing stays selected.
    void Clear();
    // The selected entry, -1 for none.
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    void UserSelect(int index) { SetListIndex(index); }
    // The selected entry's text, "" when none is selected.
    std::string Text() const { return listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : std::string(); }

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

}  // namespace tpb
