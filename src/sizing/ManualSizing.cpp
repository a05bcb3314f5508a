#include "sizing/ManualSizing.h"

#include "platform/Numbers.h"

namespace tpb {

struct ManualSizing::PresetTexts {
    int intro;
    const char* captionKey;
    const char* caption;
    int confirm;
};

ManualSizing::ManualSizing(const SizingContext& ctx, DisplayModes& displayModes, AutomaticSizing& sizing,
                           const MessageTable& messages, const PromptTexts& prompts, const std::string& title)
    : context_(ctx),
      displayModes_(displayModes),
      sizing_(sizing),
      messages_(messages),
      prompts_(prompts),
      title_(title) {}

MsgResult ManualSizing::Ask(int prompt, MsgIcon icon) {
    return context_.platform.MessageBox(prompts_[prompt], title_, MsgButtons::OKCancel, icon);
}

void ManualSizing::SelectDisplayMode(int mode) {
    OptionButton& option = context_.page.chkShow[static_cast<std::size_t>(mode)];
    // An option chosen while the layout could not follow (a Tapboard option
    // changed during the resizing) is shown now.
    if (option.Value() && context_.doc.DisplayMode != mode) {
        displayModes_.SwitchDisplayMode(mode);
        return;
    }
    option.SetValue(true);
}

bool ManualSizing::Prepare(int command, bool selectKeysMode) {
    if (selectKeysMode) context_.designer.ClearSelect();
    sizing_.ClearCriticalMarks();
    // A command starts from the design: a preview shows scaled copies of
    // the keys, which neither the fit below nor undo may take for the design.
    if (context_.doc.DisplayMode != 0) SelectDisplayMode(0);
    // Noted after the return to the design, which settles the geometry: the
    // fit must run all the same.
    context_.designer.State().NoteGeometryChanged();
    if (!sizing_.SetRectangle()) {
        context_.platform.Beep();
        return false;
    }
    // Undo puts back the presets and the design as they are before any
    // size changes.
    context_.designer.TakeSnapshot(ButtonChange(SizingChanges, command));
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
    const StateGuard sizing = context_.designer.State().BeginSizing();
    context_.designer.State().UnlockWindowSize();
    // A key released on the layout window ends the wait.
    while (context_.designer.State().SizingInProgress()) {
        if (!context_.platform.WaitForEvents()) return false;
    }
    return true;
}

void ManualSizing::DefaultSize() {
    PresetSize(ManualCommand::DefaultSize,
               {Prompt::DefaultSize, "SetDefaultSize", "Set default keyboard size", Prompt::AcceptDefaultSize});
}

void ManualSizing::SetSwitchSize() {
    PresetSize(ManualCommand::SwitchSize,
               {Prompt::SwitchSize, "SetSwitchSize", "Set switch to small key caps size", Prompt::AcceptSwitchSize});
}

void ManualSizing::SetMinimumSize() {
    PresetSize(ManualCommand::MinimumSize,
               {Prompt::MinimumSize, "SetMinimumSize", "Set minimum keyboard size", Prompt::AcceptMinimumSize});
}

void ManualSizing::PresetSize(int command, const PresetTexts& texts) {
    context_.platform.DoEvents();
    if (Ask(texts.intro, MsgIcon::Information) != MsgResult::OK) {
        context_.designer.FocusIfVisible();
        return;
    }
    SelectDisplayMode(command);
    context_.platform.DoEvents();
    context_.designer.FocusIfVisible();
    context_.designer.Me.SetCaption(messages_.LookupMessage(texts.captionKey, texts.caption));
    if (!WaitForKeyRelease()) return;
    if (Ask(texts.confirm, MsgIcon::Question) == MsgResult::OK) {
        const Form& layout = context_.designer.Me;
        const SizePreset size{Whole(layout.Width()), Whole(layout.Height())};
        if (command == ManualCommand::DefaultSize) context_.doc.DefaultKeyboardSize = size;
        if (command == ManualCommand::SwitchSize) context_.doc.SwitchSize = size;
        if (command == ManualCommand::MinimumSize) context_.doc.MinimumKeyboardSize = size;
        // A size set by hand is no longer computed.
        context_.page.chkOptionsSize[static_cast<std::size_t>(command)].SetValue(0);
        context_.doc.Changed = true;
    }
    if (command != ManualCommand::DefaultSize) SelectDisplayMode(0);
}

void ManualSizing::DesigningSize() {
    frmDesigner& designer = context_.designer;
    context_.platform.DoEvents();
    if (Ask(Prompt::DesignSize, MsgIcon::Information) != MsgResult::OK) {
        designer.FocusIfVisible();
        return;
    }
    SelectDisplayMode(0);
    context_.platform.DoEvents();
    designer.FocusIfVisible();
    Form& layout = designer.Me;
    layout.SetCaption(messages_.LookupMessage("SetDesignSize", "Change design layout size"));
    const bool confirmed = WaitForKeyRelease() && Ask(Prompt::AcceptDesignSize, MsgIcon::Question) == MsgResult::OK;
    if (confirmed) {
        context_.doc.DesignSize = {Whole(layout.Width()), Whole(layout.Height())};
        context_.doc.Changed = true;
        designer.RecordAllKeysDesign();
    } else {
        // Every key and the window go back to the design as it was.
        displayModes_.RestoreDesignGeometry(false);
        displayModes_.ForceDisplayRefresh = true;
        SelectDisplayMode(0);
        displayModes_.SwitchDisplayMode(0);
    }
    layout.SetCaption(designer.DesignCaption());
}

}  // namespace tpb
