// The uninstall dialog, shown instead of the editor when the program is
// started with "/Uninstall": it removes the user's settings and the files
// the program made in its folder, unless the user means to reinstall, and
// then starts the system's uninstaller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Container.h"
#include "platform/controls/Form.h"
#include "settings/Folders.h"
#include "uninstall/MessageLookup.h"
#include "uninstall/Removal.h"

namespace tpb {

constexpr float UninstallWidth = 6120;
constexpr float UninstallHeight = 1875;

class frmUninstall {
public:
    // `title` is the caption of the message boxes.
    frmUninstall(Platform& platform, MessageLookup lookup, const Folders& folders, std::string title);

    Form Me;
    Container fraRemovalOptions;
    CheckBox chkWillBeBack;
    CommandButton cmdRemove;
    CommandButton cmdCancel;
    // The stock layout names, in upper case.
    std::vector<std::string> StockNames;

    // Shows the dialog and returns when it has closed.
    void ShowModal();
    void Form_Load();
    // "Remove TPBDesigner from my system".
    void cmdRemove_Click();
    // Cancel, Enter or Esc: closes without doing anything.
    void cmdCancel_Click();
    void Form_Unload();

private:
    FolderStanding ProgramFolderStanding(const std::optional<InstalledProduct>& product);
    void RemoveUserFiles(const std::optional<InstalledProduct>& product);
    void StartSystemUninstaller(const std::optional<InstalledProduct>& product);
    void TellHowToRemoveByHand();
    void TellWhatStayed(const std::vector<std::string>& left);
    void Tell(const std::string& text, MsgIcon icon);

    Platform& platform_;
    MessageLookup lookup_;
    const Folders& folders_;
    std::string title_;
};

}  // namespace tpb
