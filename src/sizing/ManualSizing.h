// Sizing by hand: the layout window is shown at a size, the user drags its
// border until the keyboard looks right, ends with any key and confirms.
// Three commands set a size for Tapboard; the fourth changes the design
// size itself, scaling every key with the window.
#pragma once

#include <string>

#include "designer/frmDesigner.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "sizing/AutomaticSizing.h"
#include "sizing/DisplayModes.h"
#include "sizing/SizingContext.h"
#include "sizing/SizingPage.h"
#include "texts/Messages.h"
#include "texts/PromptTexts.h"

namespace tpb {

// The commands by their button index, which is also the display mode each
// one shows while the user resizes.
namespace ManualCommand {
constexpr int DesignSize = 0;
constexpr int DefaultSize = 1;
constexpr int SwitchSize = 2;
constexpr int MinimumSize = 3;
}  // namespace ManualCommand

class ManualSizing {
public:
    // `title` is the caption of the program's message boxes.
    ManualSizing(const SizingContext& ctx, DisplayModes& displayModes, AutomaticSizing& sizing,
                 const MessageTable& messages, const PromptTexts& prompts, const std::string& title);

    // What a command does before the main window is locked: fits the
    // window around the keys, keeps the layout for undo and shows the
    // command's display mode. False (with a beep) when the layout has no key.
    bool Prepare(int command, bool selectKeysMode);
    // Runs the interactive resizing of a command.
    void Run(int command);

    // Selects the option of a display mode, which shows it.
    void SelectDisplayMode(int mode);

    void DefaultSize();
    void SetSwitchSize();
    void SetMinimumSize();
    void DesigningSize();

private:
    struct PresetTexts;
    void PresetSize(int command, const PresetTexts& texts);
    // Lets the user resize until a key is released on the layout window;
    // false when the program is ending meanwhile.
    bool WaitForKeyRelease();
    MsgResult Ask(int prompt, MsgIcon icon);

    const SizingContext& context_;
    DisplayModes& displayModes_;
    AutomaticSizing& sizing_;
    const MessageTable& messages_;
    const PromptTexts& prompts_;
    const std::string& title_;
};

}  // namespace tpb
