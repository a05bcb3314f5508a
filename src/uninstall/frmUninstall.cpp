#include "uninstall/frmUninstall.h"

#include <algorithm>

#include "platform/Text.h"
#include "uninstall/Removal.h"

namespace tpb {

namespace {

constexpr const char* DesignerProgram = "TPBDesigner";
// The most paths a message box names.
constexpr std::size_t MostNamedInMessage = 10;

}  // namespace

frmUninstall::frmUninstall(Platform& platform, MessageLookup lookup, const Folders& folders, std::string title)
    : platform_(platform), lookup_(std::move(lookup)), folders_(folders), title_(std::move(title)) {
    Me.SetName("frmUninstall");
    Me.SetVisible(false);
    Me.SetCaption("Uninstall TPBDesigner");
    fraRemovalOptions.SetName("fraRemovalOptions");
    fraRemovalOptions.SetCaption("Removal Options");
    fraRemovalOptions.Move(60, 120, 6015, 975);
    chkWillBeBack.SetName("chkWillBeBack");
    chkWillBeBack.SetCaption("I intend to reinstall another version of TPBDesigner afterwards.");
    chkWillBeBack.Move(180, 240, 5775, 435);
    cmdRemove.SetName("cmdRemove");
    cmdRemove.SetCaption("Remove TPBDesigner from my system");
    cmdRemove.Move(180, 1200, 3375, 555);
    cmdRemove.Click = [this] { cmdRemove_Click(); };
    cmdCancel.SetName("cmdCancel");
    cmdCancel.SetCaption("&Cancel");
    cmdCancel.Move(3780, 1200, 2115, 555);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmUninstall::ShowModal() {
    Form_Load();
    Me.SetVisible(true);
    Me.SetFocus();
    while (Me.Visible() && platform_.WaitForEvents()) {
    }
    Me.SetVisible(false);
}

void frmUninstall::Form_Load() {
    StockNames = StockLayoutNames();
    chkWillBeBack.SetValue(0);
    Me.SetCaption(lookup_("Uninstall.FormName", Me.Caption()));
    fraRemovalOptions.SetCaption(lookup_("Uninstall.Frame", fraRemovalOptions.Caption()));
    chkWillBeBack.SetCaption(lookup_("Uninitall.WillBeBack", chkWillBeBack.Caption()));
    cmdRemove.SetCaption(lookup_("Uninstall.cmdRemove", cmdRemove.Caption()));
    const ScreenMetrics screen = platform_.Screen();
    Me.MoveWindow((screen.width - UninstallWidth) / 2, (screen.height - UninstallHeight) / 2, UninstallWidth,
                  UninstallHeight);
}

void frmUninstall::cmdRemove_Click() {
    const std::optional<InstalledProduct> product =
        platform_.FindInstalledProduct(folders_.ProgramFolder + DesignerProgram);
    if (!chkWillBeBack.Checked()) RemoveUserFiles(product);
    StartSystemUninstaller(product);
    Form_Unload();
}

void frmUninstall::cmdCancel_Click() { Form_Unload(); }

void frmUninstall::Form_Unload() { Me.SetVisible(false); }

// Folders are told apart by what they are, not by how they are spelled: a
// home folder reached through a link is still the home folder.
FolderStanding frmUninstall::ProgramFolderStanding(const std::optional<InstalledProduct>& product) {
    const std::vector<FileIdentity> owned = product ? platform_.FoldersOwnedBy(*product) : std::vector<FileIdentity>{};
    return JudgeProgramFolder(platform_.IdentifyFolder(folders_.ProgramFolder), owned, platform_.SharedFolders());
}

// Every step goes on whatever the one before it met: a partly removed
// installation still uninstalls. The user's files are deleted only from a
// folder the installation made: anywhere else, files with the same names
// may be another program's or the user's own work.
void frmUninstall::RemoveUserFiles(const std::optional<InstalledProduct>& product) {
    platform_.DeleteSettingsSection(DesignerApp, SettingsSection);
    const std::string& folder = folders_.ProgramFolder;
    if (folder.empty()) return;
    // The folder is judged and emptied as it is held open: renaming or
    // linking a folder on its way meanwhile cannot lead anywhere else.
    std::optional<FolderStanding> standing;
    platform_.RemoveChosenFiles(
        folder, [&](const std::vector<FolderEntry>& entries, const std::optional<FileIdentity>& identity) {
            std::vector<std::string> names = UserFilesToRemove(entries, StockNames);
            if (names.empty()) return names;
            const std::vector<FileIdentity> owned =
                product ? platform_.FoldersOwnedBy(*product) : std::vector<FileIdentity>{};
            standing = JudgeProgramFolder(identity, owned, platform_.SharedFolders());
            return *standing == FolderStanding::Owned ? names : std::vector<std::string>{};
        });
    if (standing == FolderStanding::Shared) {
        Tell(FillIn(lookup_("Uninstall.SharedFolder",
                            "TPBDesigner runs from %1, a folder that other programs and your own files share. "
                            "To keep those files safe, no files were deleted from it."),
                    folder),
             MsgIcon::Exclamation);
    } else if (standing == FolderStanding::NotOwned) {
        Tell(FillIn(lookup_("Uninstall.NotOwnedFolder",
                            "TPBDesigner runs from %1, a folder that its installation did not make, so the "
                            "layouts, key caps and messages file in it were not deleted: they may be your own "
                            "work or another program's. Delete those you no longer need yourself."),
                    folder),
             MsgIcon::Information);
    }
}

// The product is removed the way it came: by its Debian package, with the
// package manager asking for the rights it needs, or by the files its
// install manifest lists.
void frmUninstall::StartSystemUninstaller(const std::optional<InstalledProduct>& product) {
    if (!product) {
        TellHowToRemoveByHand();
        return;
    }
    switch (product->kind) {
        case ProductKind::DebianPackage:
            // Started from the desktop, the package manager has no terminal
            // to ask "Do you want to continue?" on and would give up: the
            // authentication that pkexec asks for is the confirmation.
            if (!platform_.StartProgram("pkexec", {"apt-get", "remove", "--yes", product->identifier}, "/")) {
                Tell(FillIn(lookup_("Uninstall.NoPackageManager",
                                    "The package manager could not be started to remove the package %1. Remove it in a "
                                    "terminal "
                                    "with \"sudo apt remove %1\"."),
                            product->identifier),
                     MsgIcon::Error);
            }
            break;
        case ProductKind::Manifest: TellWhatStayed(platform_.RemoveManifestFiles(product->identifier)); break;
    }
}

// Without an uninstaller the user removes the program by hand. A folder
// that others share must stay: then only the program's own files are named.
void frmUninstall::TellHowToRemoveByHand() {
    const std::string& folder = folders_.ProgramFolder;
    if (ProgramFolderStanding(std::nullopt) != FolderStanding::Shared) {
        Tell(FillIn(lookup_("Uninstall.NoUninstaller",
                            "TPBDesigner was not installed from a package or with its installer, so there is no "
                            "uninstaller to start. To remove it, delete its folder %1 once you have moved out any "
                            "of your own files that you want to keep."),
                    folder),
             MsgIcon::Information);
        return;
    }
    std::string files;
    for (const std::string& name :
         ProgramFilesPresent(platform_.ListFolder(folder), platform_.ListFolder(folder + "help/"))) {
        files += (files.empty() ? "" : ", ") + name;
    }
    // The file names hold no marker, the folder's name may: it goes in last.
    Tell(FillIn(FillIn(lookup_("Uninstall.NoUninstallerShared",
                               "TPBDesigner was not installed from a package or with its installer, so there is no "
                               "uninstaller to start. Its folder %1 is shared with other programs and must stay. To "
                               "remove TPBDesigner, delete only its own files from that folder: %2"),
                       files, "%2"),
                folder),
         MsgIcon::Information);
}

// A removal that left anything of the installation says what stayed and
// why, in the message box and on standard error, where a removal started
// from a terminal or a script is seen. The box names the first few things
// and how many more there are; standard error names them all.
void frmUninstall::TellWhatStayed(const std::vector<std::string>& left) {
    if (left.empty()) return;
    const std::string text = lookup_("Uninstall.FilesLeft",
                                     "Some files of TPBDesigner could not be removed from its installation in %1. "
                                     "These stay:\n%2");
    const std::size_t named = std::min(left.size(), MostNamedInMessage);
    const std::string more = named < left.size() ? FillIn(lookup_("Uninstall.MoreLeft", "... and %1 more."),
                                                          std::to_string(left.size() - named))
                                                 : std::string();
    auto message = [&](std::size_t count, const std::string& after) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i) list += (i == 0 ? "" : "\n") + left[i];
        if (!after.empty()) list += "\n" + after;
        // The paths hold no marker, the folder's name may: it goes in last.
        return FillIn(FillIn(text, list, "%2"), folders_.ProgramFolder);
    };
    platform_.LogError(message(left.size(), ""));
    Tell(message(named, more), MsgIcon::Error);
}

void frmUninstall::Tell(const std::string& text, MsgIcon icon) {
    platform_.MessageBox(text, title_, MsgButtons::OK, icon);
}

}  // namespace tpb
