#include "uninstall/frmUninstall.h"

#include "uninstall/Removal.h"

namespace tpb {

namespace {

constexpr const char* DesignerProgram = "TPBDesigner";

}  // namespace

frmUninstall::frmUninstall(Platform& platform, MessageLookup lookup, const Folders& folders,
                           std::string title)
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
    if (!chkWillBeBack.Checked()) RemoveUserFiles();
    StartSystemUninstaller();
    Form_Unload();
}

void frmUninstall::cmdCancel_Click() { Form_Unload(); }

void frmUninstall::Form_Unload() { Me.SetVisible(false); }

// Every step goes on whatever the one before it met: a partly removed
// installation still uninstalls.
void frmUninstall::RemoveUserFiles() {
    platform_.DeleteSettingsSection(DesignerApp, SettingsSection);
    const std::string& folder = folders_.ProgramFolder;
    if (folder.empty()) return;
    // Files copied into a folder that other programs use are not ours to
    // judge by their names alone.
    if (IsSharedFolder(folder, platform_.HomeFolder())) {
        Tell("TPBDesigner runs from " + folder +
                 ", a folder that other programs share. To keep their files safe, no files were deleted from it.",
             MsgIcon::Exclamation);
        return;
    }
    for (const std::string& name : UserFilesToRemove(platform_.ListFolder(folder), StockNames)) {
        platform_.RemoveFolderEntry(folder, name);
    }
}

// The product is removed the way it came: by its Debian package, with the
// package manager asking for the rights it needs, or by the files its
// install manifest lists.
void frmUninstall::StartSystemUninstaller() {
    const std::string& folder = folders_.ProgramFolder;
    const std::optional<InstalledProduct> product = platform_.FindInstalledProduct(folder + DesignerProgram);
    if (!product) {
        Tell("TPBDesigner was not installed from a package or with its installer, so there is no uninstaller to "
             "start. To remove it, delete its folder " + folder,
             MsgIcon::Information);
        return;
    }
    switch (product->kind) {
        case ProductKind::DebianPackage:
            // Started from the desktop, the package manager has no terminal
            // to ask "Do you want to continue?" on and would give up: the
            // authentication that pkexec asks for is the confirmation.
            if (!platform_.StartProgram("pkexec", {"apt-get", "remove", "--yes", product->identifier}, "/")) {
                Tell("The package manager could not be started to remove the package " + product->identifier + ".",
                     MsgIcon::Error);
            }
            break;
        case ProductKind::Manifest:
            if (!platform_.RemoveManifestFiles(product->identifier)) {
                Tell("Some files of TPBDesigner could not be removed from " + folder + ".", MsgIcon::Error);
            }
            break;
    }
}

void frmUninstall::Tell(const std::string& text, MsgIcon icon) {
    platform_.MessageBox(text, title_, MsgButtons::OK, icon);
}

}  // namespace tpb
