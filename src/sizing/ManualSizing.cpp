#include "sizing/ManualSizing.h"

#include "platform/Numbers.h"

namespace tpb {

struct ManualSizing::PresetTexts {
    const char* introKey;
    const char* intro;
    const char* captionKey;
    const char* caption;
    const char* confirmKey;
    const char* confirm;
};

ManualSizing::ManualSizing(LayoutDocument& doc, frmDesigner& designer, Platform& platform, SizingPage& page,
                           DisplayModes& displayModes, AutomaticSizing& sizing, const MessageTable& messages,
                           const std::string& title)
    : doc_(doc),
      designer_(designer),
      platform_(platform),
      page_(page),
      displayModes_(displayModes),
      sizing_(sizing),
      messages_(messages),
      title_(title) {}

MsgResult ManualSizing::Ask(const std::string& key, const std::string& text, MsgIcon icon) {
    return platform_.MessageBox(messages_.LookupMessage(key, text), title_, MsgButtons::OKCancel, icon);
}

void ManualSizing::SelectDisplayMode(int mode) {
    OptionButton& option = page_.chkShow[static_cast<std::size_t>(mode)];
    // An option chosen while the layout could not follow (a Tapboard option
    // changed during the resizing) is shown now.
    if (option.Value() && doc_.DisplayMode != mode) {
        displayModes_.SwitchDisplayMode(mode);
        return;
    }
    option.SetValue(true);
}

bool ManualSizing::Prepare(int command, bool selectKeysMode) {
    designer_.GeometryChanged = true;
    if (selectKeysMode) designer_.ClearSelect();
    sizing_.ClearCriticalMarks();
    // A command starts from the design: a preview shows scaled copies of
    // the keys, which neither the fit below nor undo may take for the design.
    if (doc_.DisplayMode != 0) SelectDisplayMode(0);
    if (!sizing_.SetRectangle()) {
        platform_.Beep();
        return false;
    }
    // Undo puts back the presets and the design as they are before any
    // size changes.
    designer_.TakeSnapshot();
    designer_.mnuUndo.SetEnabled(true);
    SelectDisplayMode(command);
    return true;
}

void ManualSizing::Run(int command) {
    switch (command) {
        case ManualCommand::DesignSize: DesigningSize(); break;
        case ManualCommand::DefaultSize: DefaultSize(); break;
        case ManualCommand::SwitchSize: SetSwitchSize(); break;
        case ManualCommand::MinimumSize: SetMinimumSize(); break;
        default: break;
    }
}

bool ManualSizing::WaitForKeyRelease() {
    designer_.SizingInProgress = true;
    designer_.SizingKeyDown = false;
    designer_.WindowSizeLocked = false;
    // A key released on the layout window clears the flag.
    while (designer_.SizingInProgress) {
        if (!platform_.WaitForEvents()) {
            designer_.SizingInProgress = false;
            return false;
        }
    }
    designer_.SizingInProgress = false;
    return true;
}

void ManualSizing::DefaultSize() {
    PresetSize(ManualCommand::DefaultSize,
               {"Message.Default", "Setting the default keyboard size.  Hit any key to exit resizing.",
                "SetDefaultSize", "Set default keyboard size", "Message.Accept.Default",
                "Accept new default keyboard size?"});
}

void ManualSizing::SetSwitchSize() {
    PresetSize(ManualCommand::SwitchSize,
               {"Message.Small",
                "Setting the keyboard size to switch to small key caps. Hit any key to exit resizing.",
                "SetSwitchSize", "Set switch to small key caps size", "Message.Accept.Small",
                "Accept new switch to small key caps size?"});
}

void ManualSizing::SetMinimumSize() {
    PresetSize(ManualCommand::MinimumSize,
               {"Message.Minimum", "Setting the minimum size for the keyboard layout. Hit any key to exit resizing.",
                "SetMinimumSize", "Set minimum keyboard size", "Message.Accept.Minimum",
                "Accept new minimum keyboard size?"});
}

void ManualSizing::PresetSize(int command, const PresetTexts& texts) {
    platform_.DoEvents();
    if (Ask(texts.introKey, texts.intro, MsgIcon::Information) != MsgResult::OK) {
        designer_.FocusIfVisible();
        return;
    }
    SelectDisplayMode(command);
    platform_.DoEvents();
    designer_.FocusIfVisible();
    designer_.Me.SetCaption(messages_.LookupMessage(texts.captionKey, texts.caption));
    if (!WaitForKeyRelease()) return;
    if (Ask(texts.confirmKey, texts.confirm, MsgIcon::Question) == MsgResult::OK) {
        const Form& layout = designer_.Me;
        const SizePreset size{Whole(layout.Width()), Whole(layout.Height())};
        if (command == ManualCommand::DefaultSize) doc_.DefaultKeyboardSize = size;
        if (command == ManualCommand::SwitchSize) doc_.SwitchSize = size;
        if (command == ManualCommand::MinimumSize) doc_.MinimumKeyboardSize = size;
        // A size set by hand is no longer computed.
        page_.chkOptionsSize[static_cast<std::size_t>(command)].SetValue(0);
        doc_.Changed = true;
    }
    if (command != ManualCommand::DefaultSize) SelectDisplayMode(0);
}

void ManualSizing::DesigningSize() {
    platform_.DoEvents();
    if (Ask("Message.Design", "Changing the design layout size.  Hit any key to exit resizing.",
            MsgIcon::Information) != MsgResult::OK) {
        designer_.FocusIfVisible();
        return;
    }
    SelectDisplayMode(0);
    platform_.DoEvents();
    designer_.FocusIfVisible();
    Form& layout = designer_.Me;
    layout.SetCaption(messages_.LookupMessage("SetDesignSize", "Change design layout size"));
    const bool confirmed = WaitForKeyRelease() &&
                           Ask("Message.Accept.Design", "Accept new design layout size?", MsgIcon::Question) ==
                               MsgResult::OK;
    if (confirmed) {
        doc_.DesignSize = {Whole(layout.Width()), Whole(layout.Height())};
        doc_.Changed = true;
        designer_.RecordAllKeysDesign();
    } else {
        // Every key and the window go back to the design as it was.
        displayModes_.RestoreDesignGeometry(false);
        displayModes_.ForceDisplayRefresh = true;
        SelectDisplayMode(0);
        displayModes_.SwitchDisplayMode(0);
    }
    layout.SetCaption(designer_.DesignCaption());
}

}  // namespace tpb
