// File > Import and Export: layouts in the JSON of the web keyboard editors.
#include <cstdlib>

#include "app/Program.h"
#include "model/OnboardLayout.h"
#include "platform/ScopedFlag.h"

namespace tpb {

namespace {

constexpr std::size_t KleMaxBytes = 4 * 1024 * 1024;

std::string KleFileStem(const std::string& layoutFile) {
    if (layoutFile.empty()) return "User";
    std::string name = layoutFile.substr(layoutFile.rfind('/') + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

double frmSelectKeys::KleUnitTwips() const {
    // A key unit below a pixel or beyond a screen is a typing error.
    const std::string value = program_.platform.GetSetting(DesignerApp, SettingsSection, "KeyUnitTwips", "");
    char* end = nullptr;
    const double unit = std::strtod(value.c_str(), &end);
    const bool whole = !value.empty() && end != nullptr && *end == '\0';
    return whole && unit >= 60 && unit <= 6000 ? unit : DefaultKleUnitTwips;
}

void frmSelectKeys::ApplyImportedLayout(const KleImport& import) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    NewLayout();
    {
        ScopedFlag loading(doc.LoadingLayout);
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            doc.keys[k].SetTabIndex(k + KeyCount);
            doc.keys[k].SetTabStop(false);
        }
        // The keys take the tab order of the file.
        int tab = 0;
        for (const KleImportedKey& imported : import.keys) {
            if (!KeyCatalogue::HasCheckBox(imported.slot)) continue;
            LayoutKey& key = doc.keys[imported.slot];
            key.SetVisible(true);
            key.SetTabIndex(tab++);
            key.SetTabStop(true);
            chkKey[imported.slot].SetValue(1);
            imported.rect.ApplyTo(key);
        }
    }
    for (KeyIndex k = 0; k < KeyCount; ++k) designer.RecordKeyDesign(k);
    // The window closes around the keys, as before a save.
    designer.State().NoteGeometryChanged();
    program_.sizing.SetRectangle();
    designer.ClearHistory();
    doc.Changed = true;
    RefreshCaption();
}

std::string frmSelectKeys::ImportReport(const KleImport& import) const {
    std::string report =
        program_.LookupMessage("Import.Keys", "Keys imported:") + " " + std::to_string(import.keys.size());
    if (!import.unmatched.empty()) {
        report += "\n\n" + program_.LookupMessage("Import.Unmatched", "These labels found no key of the designer:");
        for (const std::string& label : import.unmatched) {
            report += "\n    " + (label.empty() ? program_.LookupMessage("Import.Blank", "(no label)") : label);
        }
    }
    if (import.ignoredProperties > 0) {
        report += "\n\n" +
                  program_.LookupMessage("Import.Ignored",
                                         "Rotations, colours and profiles left out (the designer does "
                                         "not show them):") +
                  " " + std::to_string(import.ignoredProperties);
    }
    return report;
}

namespace {

FileDialogOptions KleDialogOptions(const Program& program) {
    FileDialogOptions options;
    options.folder = program.folders.DocumentsFolder;
    options.fileName = KleFileStem(program.doc.FileName) + ".json";
    // Onboard's layouts by the same commands: a name's ending chooses.
    options.filterText = program.LookupMessage("KeyboardLayoutEditorJson", "Keyboard Layout Editor JSON") + ", " +
                         program.LookupMessage("OnboardLayout", "Onboard layout") + " (*.json *.onboard)";
    options.pattern = "*.json *.onboard";
    return options;
}

}  // namespace

void frmSelectKeys::mnuFileImport_Click() {
    program_.designer.ConfigureControlClear();
    if (!GuardUnsavedChanges()) return;
    const std::optional<std::string> path = program_.platform.ChooseFileToOpen(KleDialogOptions(program_));
    if (!path) return;
    if (IsOnboardFileName(*path)) {
        ImportOnboardFile(*path);
        program_.designer.FocusIfVisible();
        return;
    }
    std::string bytes;
    KleImport import;
    KleImportError error;
    std::string reason;
    if (const IoStatus read = program_.platform.ReadFile(*path, KleMaxBytes, bytes); !read) {
        reason = read.reason;
    } else if (!ImportKle(bytes, KleUnitTwips(), import, error)) {
        reason = error.line > 0 ? "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
                                      ": " + error.reason
                                : error.reason;
    }
    if (!reason.empty()) {
        // Nothing has changed: the layout stays as it was.
        program_.platform.LogError("cannot import " + *path + ": " + reason);
        program_.MsgBox(program_.LookupMessage("Message.Import", "This file is no keyboard layout to import.") +
                            "\n\n" + *path + "\n" + reason,
                        MsgButtons::OK, MsgIcon::Error);
        return;
    }
    ApplyImportedLayout(import);
    program_.MsgBox(ImportReport(import), MsgButtons::OK, MsgIcon::Information);
    program_.designer.FocusIfVisible();
}

void frmSelectKeys::mnuFileExport_Click() {
    program_.designer.ConfigureControlClear();
    const std::optional<std::string> path = program_.platform.ChooseFileToSave(KleDialogOptions(program_));
    if (!path) return;
    if (IsOnboardFileName(*path)) {
        ExportOnboardFile(*path);
        program_.designer.FocusIfVisible();
        return;
    }
    if (const IoStatus written = program_.platform.WriteFile(*path, ExportKle(program_.doc, KleUnitTwips()));
        !written) {
        program_.platform.LogError("cannot write " + *path + ": " + written.reason);
        program_.MsgBox(program_.LookupMessage("Message.Export", "Error writing the exported layout.") + "\n\n" +
                            *path + "\n" + written.reason,
                        MsgButtons::OK, MsgIcon::Error);
    }
    program_.designer.FocusIfVisible();
}

}  // namespace tpb
