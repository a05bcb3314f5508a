// The tooltips of the main window and the layout window: which control gets
// which text, and the two options that show and hide them.
#include "app/Program.h"

namespace tpb {

std::array<LabelToolTip, 5> frmSelectKeys::GroupLabels() {
    return GroupLabelToolTips(lblAlignEdges, lblAdjustSize, lblCompressSpace, lblExpandKeys, lblExpandMethod);
}

// Tooltips are numbered in the order they are registered: the controls of
// the main window first, then the key tooltips from FirstKeyToolTip on, so
// that the key tooltips can be switched as one group. The loading splash
// counts them.
void frmSelectKeys::ApplyToolTipTexts() {
    ToolTipTable& toolTips = program_.toolTips;
    ProgressBar& progress = program_.splash.ProgressBar1;
    auto add = [&](Control& control, const std::string& text) {
        const int index = toolTips.Add(control, text);
        if (index >= 0) progress.SetValue(index);
        program_.DoEvents();
    };

    // The group labels carry their own tooltips, outside the table.
    SetLabelToolTips(GroupLabels(), program_.messages, true);

    toolTips.FirstKeyToolTip = toolTips.Last() + 1;
    const std::string selectKeys =
        program_.LookupMessage("ToolTip.SelectKeys", "Select and unselect keys to change the layout.");
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) add(chkKey[static_cast<std::size_t>(k)], selectKeys);
    add(program_.designer.Frame,
        program_.LookupMessage("ToolTip.Layout",
                               "Use left click and drag to move or change the size of keys or to resize the layout "
                               "window.  Use right click and drag to select a group of keys."));
    const std::string layoutKeys = program_.LookupMessage(
        "ToolTip.LayoutKeys",
        "Ctrl or Shift with arrow keys will move the key. Alt with arrow keys will increase the size and Ctrl with "
        "Alt and arrow keys will decrease the size.");
    for (KeyIndex k = 0; k < KeyCount; ++k) add(program_.doc.keys[static_cast<std::size_t>(k)], layoutKeys);
}

void frmSelectKeys::ApplyToolTipOptions() {
    tpb::ApplyToolTipOptions(program_.toolTips, program_.tips, GroupLabels(), program_.messages);
}

}  // namespace tpb
