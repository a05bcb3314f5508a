// The tooltips of the main window and the layout window: which control gets
// which text, and the two options that show and hide them.
#include "app/Program.h"

namespace tpb {

// The five group labels in one fixed order. Both ApplyToolTipTexts and ApplyToolTipOptions pass
// this same set, so the labels that get texts are the ones the options later switch.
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
    // Each registration moves the splash progress bar to the tooltip's number and pumps events, so
    // the splash repaints during the long list. A negative number from Add leaves the bar where it
    // is.
    auto add = [&](Control& control, const std::string& text) {
        const int index = toolTips.Add(control, text);
        if (index >= 0) progress.SetValue(index);
        program_.DoEvents();
    };

    // The key is looked up in the messages and the text is its fallback. The order of the entries
    // in each list sets the tooltip numbers.
    struct Tip {
        const char* key;
        const char* text;
        Control* control;
    };
    // Registers the entries in the order they are written, each with its looked-up text.
    auto addAll = [&](std::initializer_list<Tip> tips) {
        for (const Tip& t : tips) add(*t.control, program_.LookupMessage(t.key, t.text));
    };
    // "Layout Sizing".
    addAll({
        {"ToolTips.SizingAutomatic", "These options control automatic setting of the keyboard sizes.", &fraAutomatic},
        {"ToolTips.SizingAutomatic.Default", "Allow TPBDesigner to automatically set the default keyboard size.",
         &chkOptionsSize[1]},
        {"ToolTips.SizingAutomatic.Switch",
         "Allow TPBDesigner to automatically set the size at which the keyboard will switch to small key caps.",
         &chkOptionsSize[2]},
        {"ToolTips.SizingAutomatic.Minimum",
         "Allow TPBDesigner to automatically set the smallest allowed size for the keyboard.", &chkOptionsSize[3]},
        {"ToolTip.Critical", "Show Critical Keys.", &cmdCritical},
        {"ToolTips.SizingManual", "These commands allow you to set keyboard sizes manually.", &fraManual},
        {"ToolTips.SizingManual.Design", "Use this command to resize the keyboard layout including  keys.",
         &cmdOptionsSize[0]},
        {"ToolTips.SizingManual.Default",
         "Manually set the size at which Tapboard will initially display the keyboard.", &cmdOptionsSize[1]},
        {"ToolTips.SizingManual.Switch", "Manually set the size at which Tapboard will switch to small key caps.",
         &cmdOptionsSize[2]},
        {"ToolTips.SizingManual.Minimum", "Manually set the smallest size Tapboard will allow for the keyboard.",
         &cmdOptionsSize[3]},
        {"ToolTips.SizingDisplay", "Display the keyboard as it will appear in Tapboard.", &fraShow},
        {"ToolTips.SizingDisplay.Design", "Return to design mode and continue modifying the layout.", &chkShow[0]},
        {"ToolTips.SizingDisplay.Default", "Display the keyboard in the default size.", &chkShow[1]},
        {"ToolTips.SizingDisplay.Switch",
         "Display the keyboard at the smallest size at which it can still use the large key caps.", &chkShow[2]},
        {"ToolTips.SizingDisplay.Minimum", "Display the keyboard at its minimum size.", &chkShow[3]},
    });
    // The tab strip has one tooltip, a line for each of the first four tabs.
    add(TabStrip1,
        program_.LookupMessage("ToolTips.Tabs.Keys", "Select and unselect the keys that will appear on the keyboard.") +
            "\r\n" +
            program_.LookupMessage("ToolTips.Tabs.Select", "Select keys to move, modify or adjust the spacing.") +
            "\r\n" +
            program_.LookupMessage("ToolTips.Tabs.Advanced",
                                   "Advanced options for controlling automatic spacing of keys.") +
            "\r\n" + program_.LookupMessage("ToolTips.Tabs.Layout", "Display and modify the keyboard layout sizing."));
    // "Select and Modify Keys" and "Advanced Options".
    addAll({
        {"ToolTips.Select",
         "Enters and exits Select Keys mode.  Using a right click and drag selects a group of keys and also turns on "
         "Select Keys mode.",
         &Selection},
        {"ToolTips.SelectAll", "Selects and unselects all keys as templates and allows only limited modifying of keys.",
         &SelectionAll},
        {"ToolTips.Select.TemplateFirst", "Makes the first key selected the template key.", &optTemplate[0]},
        {"ToolTips.Select.TemplateLast", "Makes the last key selected the template key.", &optTemplate[1]},
        {"ToolTips.Select.Align.left", "Align the left edges of the selected keys with the template key.", &Align[0]},
        {"ToolTips.Select.Align.Right", "Align the right edges of the selected keys with the template key.", &Align[1]},
        {"ToolTips.Select.Align.Top", "Align the top edges of the selected keys with the template key.", &Align[2]},
        {"ToolTips.Select.Align.Bottom", "Align the bottom edges of the selected keys with the template key.",
         &Align[3]},
        {"ToolTips.Select.Adjust.Height", "Make all of the selected keys the same height as the template key.",
         &Adjust[0]},
        {"ToolTips.Select.Adjust.Width", "Make all of the selected keys the same width as the template key.",
         &Adjust[1]},
        {"ToolTips.Select.Adjust.Both", "Make all of the selected keys the same size as the template key.", &Adjust[2]},
        {"ToolTips.Select.Compress.Left",
         "Remove extra space between keys after aligning the left edges of the keys with the template key.",
         &SpaceAlign[0]},
        {"ToolTips.Select.Compress.Right",
         "Remove extra space between keys after aligning the right edges of the keys with the template key.",
         &SpaceAlign[1]},
        {"ToolTips.Select.Compress.Top",
         "Remove extra space between keys after aligning the top edges of the keys with the template key.",
         &SpaceAlign[2]},
        {"ToolTips.Select.Compress.Bottom",
         "Remove extra space between keys after aligning the bottom edges of the keys with the template key.",
         &SpaceAlign[3]},
        {"ToolTips.Select.Expand.Left",
         "Change the size of the selected keys to fill the space after aligning the left edges with the template "
         "key.",
         &SpaceFill[0]},
        {"ToolTips.Select.Expand.Right",
         "Change the size of the selected keys to fill the space after aligning the right edges with the template "
         "key.",
         &SpaceFill[1]},
        {"ToolTips.Select.Expand.Top",
         "Change the size of the selected keys to fill the space after aligning the top edges with the template "
         "key.",
         &SpaceFill[2]},
        {"ToolTips.Select.Expand.Bottom",
         "Change the size of the selected keys to fill the space after aligning the bottom edges with the template "
         "key.",
         &SpaceFill[3]},
        {"ToolTips.Select.Method.Size", "Selected keys will be made the same size.", &optFillRow[0]},
        {"ToolTips.Select.Method.Amount", "Selected keys will have their size changed by the same amount.",
         &optFillRow[1]},
        {"ToolTips.Select.Method.Proportional",
         "Selected keys will have their size changed while preserving their relative sizes.", &optFillRow[2]},
        {"ToolTip.Advanced.Slider",
         "Adjusting this slider controls how far away a key can be and still affect automatic alignment.", &sldNear},
        {"ToolTip.Advanced.Alignment.Automatic", "When keys are moved they will automatically align with nearby keys.",
         &AutoSpace[0]},
        {"ToolTip.Advanced.Alignment.Manual", "Keys will not be automatically lined up with nearby keys.",
         &AutoSpace[1]},
        {"ToolTip.Advanced.Alignment.Protect",
         "When keys are moved they will automatically align with nearby keys and attempt to maintain rows and "
         "columns.",
         &AutoSpace[2]},
        {"ToolTip.Advanced.Restore", "Restore all the values on this tab to their original default values.", &cmdReset},
    });
    // The group labels carry their own tooltips, outside the table.
    SetLabelToolTips(GroupLabels(), program_.messages, true);

    // Everything registered from this point on is numbered from FirstKeyToolTip: the key
    // checkboxes, the layout window's frame and the layout keys. Anything registered before this
    // line stays outside that group, so this line must follow all the main-window entries.
    toolTips.FirstKeyToolTip = toolTips.Last() + 1;
    const std::string selectKeys =
        program_.LookupMessage("ToolTip.SelectKeys", "Select and unselect keys to change the layout.");
    // One shared text for every key checkbox, registered in index order 0 to CheckBoxCount - 1.
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) add(chkKey[static_cast<std::size_t>(k)], selectKeys);
    // The layout window's frame sits between the checkboxes and the layout keys, so its tooltip
    // falls inside the switchable group.
    add(program_.designer.Frame,
        program_.LookupMessage("ToolTip.Layout",
                               "Use left click and drag to move or change the size of keys or to resize the layout "
                               "window.  Use right click and drag to select a group of keys."));
    const std::string layoutKeys = program_.LookupMessage(
        "ToolTip.LayoutKeys",
        "Ctrl or Shift with arrow keys will move the key. Alt with arrow keys will increase the size and Ctrl with "
        "Alt or Ctrl with Shift and arrow keys will decrease the size.");
    // Every layout key gets the same keyboard-shortcut text, including keys that are not visible.
    // This is the last registration, so its number is the highest the splash bar reaches.
    for (KeyIndex k = 0; k < KeyCount; ++k) add(program_.doc.keys[static_cast<std::size_t>(k)], layoutKeys);
}

void frmSelectKeys::ApplyToolTipOptions() {
    // Delegates to the free function of the same name, with the same label set that got texts
    // above.
    tpb::ApplyToolTipOptions(program_.toolTips, program_.tips, GroupLabels(), program_.messages);
}

}  // namespace tpb
