// The commands of the File menu: New, Open, Save, Save As, Cancel All
// Changes and Exit, with the guard for unsaved changes.
#include "app/Program.h"
#include "platform/ScopedFlag.h"
#include "platform/Text.h"

namespace tpb {

namespace {

// Holds what a window shows of its controls' changes until the lock ends.
class FormLock {
public:
    explicit FormLock(Form& form) : form_(form) { form_.SetUpdatesEnabled(false); }
    ~FormLock() { form_.SetUpdatesEnabled(true); }
    FormLock(const FormLock&) = delete;
    FormLock& operator=(const FormLock&) = delete;

private:
    Form& form_;
};

}  // namespace

FileDialogOptions frmSelectKeys::DialogOptions() const {
    FileDialogOptions options;
    options.folder = program_.folders.DocumentsFolder;
    options.fileName = program_.doc.FileName.empty() ? "User" : program_.doc.FileName;
    options.filterText = program_.LookupMessage("UserKeyboards", "User Keyboards") + " (*.cfg)";
    options.pattern = "*.cfg";
    return options;
}

void frmSelectKeys::RefreshLetterBoxes() {
    const LayoutDocument& doc = program_.doc;
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        if (program_.faces.UserFace[k]) continue;
        CheckBox& box = chkKey[k];
        box.SetCaption(box.Tag());
        box.SetFont({doc.KeyFont.name, doc.KeyCapSize == 1 ? 12.0f : 9.0f, doc.KeyFont.bold, doc.KeyFont.italic});
    }
}

bool frmSelectKeys::GuardUnsavedChanges() {
    if (!program_.doc.Changed) return true;
    switch (program_.MsgBox(program_.prompts[Prompt::Save], MsgButtons::YesNoCancel, MsgIcon::Question)) {
        case MsgResult::Yes:
            // Changes are never thrown away: a save that was cancelled or
            // failed stops the command.
            return Save();
        case MsgResult::No: return true;
        default: return false;
    }
}

void frmSelectKeys::NewLayout() {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    ResetKeys(true);
    doc.KeyFont = KeyFontSpec{};
    RefreshLetterBoxes();
    doc.FileName = "";
    mnuFileCancel.SetEnabled(false);
    // Tapboard's options all on, each with what belongs to it.
    for (MenuItem* item : {&mnuOptionsAllowResize, &mnuOptionsAllowSmall, &mnuOptionsAllowLarge}) {
        program_.options.Apply(*item, true);
    }
    for (int i : {1, 3, 2}) {
        chkOptionsSize[static_cast<std::size_t>(i)].SetValue(1);
    }
    doc.AutoDefaultSize = doc.AutoSwitchSize = doc.AutoMinimumSize = 1;
    doc.DefaultKeyboardSize = doc.SwitchSize = doc.MinimumKeyboardSize = SizePreset{};
    designer.ConfigureControlClear();
    doc.Changed = false;
    doc.KeyCapSet = doc.ConfigKeyCapSet;
    RefreshCaption();
}

void frmSelectKeys::mnuFileNew_Click() {
    program_.designer.ConfigureControlClear();
    if (!GuardUnsavedChanges()) return;
    NewLayout();
    program_.designer.ClearHistory();
    program_.designer.MarkSaved();
    program_.designer.FocusIfVisible();
}

void frmSelectKeys::mnuFileOpen_Click() {
    program_.designer.ConfigureControlClear();
    if (!GuardUnsavedChanges()) return;
    const std::optional<std::string> path = program_.platform.ChooseFileToOpen(DialogOptions());
    if (!path) return;
    OpenFile(*path);
    program_.designer.FocusIfVisible();
}

bool IsUninstallSwitch(std::string_view argument) { return LowerAscii(argument) == "/uninstall"; }

StartArguments ParseStartArguments(const std::vector<std::string>& arguments) {
    StartArguments parsed;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (IsUninstallSwitch(argument)) {
            parsed.uninstall = true;
        } else if (options && argument == "--") {
            options = false;
        } else if (options && !argument.empty() && argument[0] == '-') {
            parsed.unknownOptions.push_back(argument);
        } else if (!argument.empty()) {
            if (parsed.file) {
                parsed.ignoredFiles.push_back(argument);
            } else {
                parsed.file = argument;
            }
        }
    }
    return parsed;
}

std::optional<std::string> frmSelectKeys::FileArgument() const {
    return ParseStartArguments(program_.platform.Arguments()).file;
}

void frmSelectKeys::OpenFileArgument() {
    const std::optional<std::string> file = FileArgument();
    if (!file) return;
    const ScopedFlag startFile(openingFileArgument_);
    OpenFile(*file);
}

void frmSelectKeys::ReportReadError(const std::string& path, const IoStatus& read) {
    program_.platform.LogError("cannot read " + path + ": " + read.reason);
    // The user sees which file and why, as standard error does.
    program_.MsgBox(program_.prompts[Prompt::Read] + "\n\n" + path + "\n" + read.reason, MsgButtons::OK,
                    MsgIcon::Error);
}

void frmSelectKeys::OpenFile(const std::string& path) { OpenLayout(path, false); }

void frmSelectKeys::OpenTemplate(const std::string& path) { OpenLayout(path, true); }

void frmSelectKeys::OpenLayout(const std::string& path, bool asTemplate) {
    LayoutDocument& doc = program_.doc;
    const std::string previous = doc.FileName;
    IoStatus read;
    {
        // The key boxes go off here and on again as the file is read: the
        // main window shows them once, as the file leaves them.
        const FormLock lock(Me);
        ResetKeys(false);
        read = program_.layoutFile.Read(path);
        if (read) RefreshLetterBoxes();
    }
    if (read) {
        if (asTemplate) {
            // A new layout: the template itself is never saved over.
            doc.FileName = "";
            mnuFileCancel.SetEnabled(false);
        } else {
            doc.FileName = path;
            mnuFileCancel.SetEnabled(true);
            recentFiles_.Add(path);
            RefreshRecentMenu();
        }
    } else {
        ReportReadError(path, read);
        if (!previous.empty() && program_.layoutFile.Read(previous)) {
            doc.FileName = previous;
            mnuFileCancel.SetEnabled(true);
            RefreshCaption();
            return;
        }
        mnuFileCancel.SetEnabled(false);
    }
    RefreshCaption();
    program_.designer.ClearHistory();
    // A layout that had to shrink to fit this screen differs from its file.
    doc.Changed = program_.layoutFile.LastReadRescaled();
    if (!doc.Changed) program_.designer.MarkSaved();
}

bool frmSelectKeys::WriteTo(const std::string& target) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    // Nothing is undone while the writer shows the layout at another size.
    designer.LockHistory(true);
    const IoStatus written = program_.layoutFile.Write(target);
    if (written) {
        doc.FileName = target;
        mnuFileCancel.SetEnabled(true);
        doc.Changed = false;
        designer.NoteSaved(target);
        recentFiles_.Add(target);
        RefreshRecentMenu();
    } else {
        // A layout that could not be written is still unsaved, and the file
        // on the disk is still the old one.
        program_.platform.LogError("cannot write " + target + ": " + written.reason);
        program_.MsgBox(program_.LookupMessage("Message.Write", "Error writing User Configuration file.") + "\n\n" +
                            target + "\n" + written.reason,
                        MsgButtons::OK, MsgIcon::Error);
    }
    RefreshCaption();
    // One level ends with saving; a history goes on.
    if (designer.History().SingleLevel()) designer.ClearHistory();
    designer.LockHistory(false);
    return static_cast<bool>(written);
}

bool frmSelectKeys::Save() {
    program_.designer.ConfigureControlClear();
    std::string target = program_.doc.FileName;
    if (target.empty()) {
        const std::optional<std::string> chosen = program_.platform.ChooseFileToSave(DialogOptions());
        if (!chosen) return false;
        target = *chosen;
    }
    const bool written = WriteTo(target);
    program_.designer.FocusIfVisible();
    return written;
}

bool frmSelectKeys::SaveAs() {
    program_.designer.ConfigureControlClear();
    const std::optional<std::string> chosen = program_.platform.ChooseFileToSave(DialogOptions());
    if (!chosen) return false;
    const bool written = WriteTo(*chosen);
    program_.designer.FocusIfVisible();
    return written;
}

void frmSelectKeys::mnuFileSave_Click() { Save(); }

void frmSelectKeys::mnuFileSaveAs_Click() { SaveAs(); }

void frmSelectKeys::mnuFileCancel_Click() {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    designer.ConfigureControlClear();
    if (program_.MsgBox(program_.prompts[Prompt::Cancel], MsgButtons::OKCancel, MsgIcon::Question) != MsgResult::OK) {
        return;
    }
    UndoSnapshot before = TakeSnapshot(doc, program_.selection);
    designer.TakeSnapshot(EditChange::CancelAllChanges);
    const std::string file = doc.FileName;
    const IoStatus read = program_.layoutFile.Read(file);
    if (read) {
        // The layout is its file again; the changes before are gone.
        designer.KeepNewestChangeOnly();
        designer.MarkSaved();
    } else {
        if (!file.empty()) {
            ReportReadError(file, read);
            doc.FileName = "";
        }
        // A read that failed has reset the layout as New does, whose options
        // end what could be undone; this command stays undoable.
        if (!designer.History().CanUndo()) designer.RecordChange(std::move(before), EditChange::CancelAllChanges);
    }
    RefreshCaption();
    designer.FocusIfVisible();
}

void frmSelectKeys::mnuFileExit_Click() {
    if (!GuardUnsavedChanges()) return;
    Quit();
}

namespace {

// Where a recovery copy may go, in the order tried.
struct RecoveryPlace {
    std::string folder;
    std::string stem;
    bool make;  // the folder is the program's own and may have to be made
};

}  // namespace

std::string frmSelectKeys::EndWithoutAsking(const std::string& name) {
    std::string written;
    if (program_.doc.Changed) {
        Platform& platform = program_.platform;
        // The data folder keeps the copy; a home that cannot be written (a
        // full disk, a read-only mount) leaves the session's private folder
        // and then the temporary folder, where only the user can read it.
        const std::string stem = "TPBDesigner-recovery-" + name;
        const RecoveryPlace places[] = {
            {program_.folders.RecoveryFolder, name, true},
            {platform.RuntimeFolder(), stem, false},
            {platform.TemporaryFolder(), stem, false},
        };
        const IoStatus status = program_.layoutFile.WriteWith([&](const std::string& bytes) {
            IoStatus result = IoStatus::Failure("no folder to write to");
            for (const RecoveryPlace& place : places) {
                if (place.folder.empty()) continue;
                result = place.make ? platform.MakeFolders(place.folder) : IoStatus::Success();
                if (result) result = platform.WritePrivateFile(place.folder, place.stem, ".cfg", bytes, written);
                if (result) return result;
                platform.LogError("the unsaved layout could not be written into " + place.folder + ": " +
                                  result.reason);
            }
            return result;
        });
        if (status) {
            platform.LogError("the unsaved layout was written to " + written);
        } else {
            written.clear();
            platform.LogError("the unsaved layout is lost: " + status.reason);
        }
    }
    Quit();
    return written;
}

bool frmSelectKeys::Form_QueryUnload() {
    // While a sizing command waits, the main window's commands are locked:
    // the resizing ends with a key on the layout window first.
    if (program_.designer.State().SizingInProgress()) {
        program_.Beep();
        return true;
    }
    if (!GuardUnsavedChanges()) return true;
    Quit();
    return false;
}

}  // namespace tpb
