// The running designer: the one layout document, the module state around
// it, and the windows that show it.
#pragma once

#include "app/LayoutFileCommands.h"
#include "app/frmSelectKeys.h"
#include "app/frmSelectLC.h"
#include "app/frmSplash.h"
#include "designer/frmDesigner.h"
#include "editing/Selection.h"
#include "editing/SpacingOptions.h"
#include "keycaps/Faces.h"
#include "model/LayoutDocument.h"
#include "platform/Platform.h"
#include "settings/Configurations.h"
#include "settings/Folders.h"
#include "sizing/AutomaticSizing.h"
#include "sizing/DisplayModes.h"
#include "sizing/KeyFont.h"
#include "sizing/KeyboardOptions.h"
#include "sizing/ManualSizing.h"
#include "texts/Messages.h"
#include "texts/PromptTexts.h"
#include "texts/ToolTips.h"
#include "uninstall/frmAbout.h"
#include "uninstall/frmUninstall.h"

namespace tpb {

// Takes the screen's pixel size and button-face colour from the platform
// before any control is built, so that every rectangle lands on the grid.
struct ScreenSetup {
    explicit ScreenSetup(Platform& platform);
};

class Program {
public:
    explicit Program(Platform& platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform& platform;

private:
    ScreenSetup screenSetup_;

public:
    LayoutDocument doc;
    GroupSelection selection;
    SpacingOptions spacing;
    MessageTable messages;
    PromptTexts prompts;
    Folders folders;
    TooltipOptions tips;
    ToolTipTable toolTips;
    // Tapboard's current configuration, as read at start-up.
    Configuration configuration;
    FaceTable faces;
    frmSplash splash;
    // The main window comes first: the layout window works on some of its
    // controls.
    frmSelectKeys main;
    frmDesigner designer;
    frmSelectLC selectLC;
    BusyPointer busy;
    // What the sizing units below share.
    SizingContext sizingContext;
    AutomaticSizing sizing;
    DisplayModes displayModes;
    KeyFontCommand keyFont;
    KeyboardOptions options;
    ManualSizing manualSizing;
    frmAbout about;
    frmUninstall uninstall;
    // Writing and reading layout files.
    LayoutFileCommands layoutFile;

    // The program title used as the caption of every message box.
    std::string Title() const { return main.BaseCaption(); }
    // A message box with the program's title.
    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon);
    void Beep() { platform.Beep(); }
    void DoEvents() { platform.DoEvents(); }
    std::string LookupMessage(const std::string& key, const std::string& defaultText) const {
        return messages.LookupMessage(key, defaultText);
    }
};

}  // namespace tpb
