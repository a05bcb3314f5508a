// The tooltips of the controls: one per control, registered in a fixed order
// (the main window's controls first, then the key tooltips), each kept with
// its line-broken text so that it can be hidden and shown again as a group.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/controls/Color.h"
#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "settings/Folders.h"
#include "texts/Messages.h"

namespace tpb {

// The colours of every tooltip: black text on pale yellow.
namespace ToolTipColors {
constexpr Color Back = 0xFFFFE1;  // 255, 255, 225
constexpr Color Text = 0x000000;
}  // namespace ToolTipColors

// Breaks a long tooltip text into lines of about 60 characters: at the
// first blank from the 60th character on, keeping the line breaks (CR LF)
// the text has, and in a text without blanks before two adjacent non-ASCII
// characters after the 60th. Counts characters, not bytes.
std::string Wrap(const std::string& text);

class ToolTipTable {
public:
    // An empty table with room for indices 0..capacity (100 when capacity
    // is 0 or below).
    void Create(int capacity);
    // Gives the control a tooltip with the wrapped text; its index, or -1
    // once the tooltips are destroyed.
    int Add(Control& control, const std::string& text);
    // The tooltip stays but shows nothing.
    void Hide(int index);
    // The tooltip shows its text again.
    void Restore(int index);
    void HideRange(int first, int last);
    void RestoreRange(int first, int last);
    // Takes every tooltip away for good: nothing after it does anything.
    void DestroyAll();

    bool Destroyed() const { return destroyed_; }
    int Last() const { return last_; }
    int Capacity() const { return capacity_; }
    const std::string& SavedText(int index) const { return records_.at(static_cast<std::size_t>(index)).savedText; }
    const Control* Owner(int index) const { return records_.at(static_cast<std::size_t>(index)).control; }

    // The index of the first key tooltip (key check boxes, the layout
    // surface, the layout keys); the control tooltips come before it.
    int FirstKeyToolTip = 0;

private:
    struct Record {
        Control* control = nullptr;
        std::string savedText;
    };
    bool Valid(int index) const { return !destroyed_ && index >= 0 && index <= last_; }

    std::vector<Record> records_;
    int last_ = -1;
    int capacity_ = 0;
    bool destroyed_ = false;
};

// A label that carries its own tooltip instead of one of the table.
struct LabelToolTip {
    Label* label;
    const char* key;
    const char* defaultText;
};

// The five group labels of "Select and Modify Keys" with their texts.
std::array<LabelToolTip, 5> GroupLabelToolTips(Label& align, Label& adjust, Label& compress, Label& expand,
                                               Label& method);

// Gives each label its tooltip text from the messages, or clears it.
void SetLabelToolTips(const std::array<LabelToolTip, 5>& labels, const MessageTable& messages, bool show);

// Shows the tooltips that the two options allow: with tooltips on, every
// control tooltip and the group labels' tooltips, and the key tooltips when
// they are on as well; with tooltips off, none at all.
void ApplyToolTipOptions(ToolTipTable& table, const TooltipOptions& options,
                         const std::array<LabelToolTip, 5>& labels, const MessageTable& messages);

}  // namespace tpb
