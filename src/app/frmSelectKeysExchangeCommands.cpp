// File > Import and Export: layouts in the JSON of the web keyboard editors.
#include <cstdlib>

#include "app/Program.h"
#include "model/OnboardLayout.h"
#include "platform/ScopedFlag.h"
#include "platform/Text.h"

namespace tpb {

namespace {

// Returns the layout file's name without its folder or last extension, or "User" when no file is
// open. For "/docs/Keys.cfg" the substring starts after the last slash, giving "Keys.cfg", and the
// dot at 4 cuts it to "Keys". A name with no slash gives npos, and npos + 1 wraps to 0, so the
// whole name is kept. A dot at position 0, as in ".cfg", is not treated as an extension.
std::string KleFileStem(const std::string& layoutFile) {
    if (layoutFile.empty()) return "User";
    std::string name = layoutFile.substr(layoutFile.rfind('/') + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Looks only at the check-box slots 0 to CheckBoxCount - 1 and stops at the first visible key.
bool HasVisibleKey(const LayoutDocument& doc) {
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (doc.keys[k].Visible()) return true;
    }
    return false;
}

}  // namespace

// Gives the twips that one key unit of the JSON stands for, on both import and export.
double frmSelectKeys::KleUnitTwips() const {
    // A key unit below a pixel or beyond a screen is a typing error.
    const std::string value = program_.platform.GetSetting(DesignerApp, SettingsSection, "KeyUnitTwips", "");
    char* end = nullptr;
    const double unit = std::strtod(value.c_str(), &end);
    // The whole setting must be a number: "180" gives 180, but "180px" leaves end on 'p', and an
    // empty or missing setting also falls back to the default.
    const bool whole = !value.empty() && end != nullptr && *end == '\0';
    return whole && unit >= 60 && unit <= 6000 ? unit : DefaultKleUnitTwips;
}

// The import replaces the layout: NewLayout resets everything first, so keys the file does not
// name stay hidden.
void frmSelectKeys::ApplyImportedLayout(const KleImport& import) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    NewLayout();
    {
        ScopedFlag loading(doc.LoadingLayout);
        // Every key first gets a tab index past KeyCount and no tab stop, so imported keys can
        // take 0, 1, 2… in file order while the rest sort after them.
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            doc.keys[k].SetTabIndex(k + KeyCount);
            doc.keys[k].SetTabStop(false);
        }
        // The keys take the tab order of the file.
        int tab = 0;
        for (const KleImportedKey& imported : import.keys) {
            // Imported slots without a check box in this window are skipped, and they use no tab
            // index.
            if (!KeyCatalogue::HasCheckBox(imported.slot)) continue;
            LayoutKey& key = doc.keys[imported.slot];
            key.SetVisible(true);
            key.SetTabIndex(tab++);
            key.SetTabStop(true);
            // The check box is ticked to match the key that was just made visible.
            chkKey[imported.slot].SetValue(1);
            imported.rect.ApplyTo(key);
        }
        // The Buffer display box comes with the Buffer key, right of it,
        // as when the key is checked.
        if (doc.keys[BufferKey].Visible()) {
            const LayoutKey& buffer = doc.keys[BufferKey];
            LayoutKey& box = doc.keys[BufferBoxKey];
            box.Move(buffer.Left() + buffer.Width() + doc.SpaceX, buffer.Top(), box.Width(), box.Height());
            box.SetBackColor(Colors::BufferBox);
            box.SetVisible(true);
            // The box takes the tab index just after the last imported key; tab is not incremented
            // again, since nothing follows.
            box.SetTabIndex(tab);
        }
    }
    // Designs are recorded after the loading flag's scope has ended, so each key is recorded as
    // the import left it.
    for (KeyIndex k = 0; k < KeyCount; ++k) designer.RecordKeyDesign(k);
    // The window closes around the keys, as before a save.
    designer.State().NoteGeometryChanged();
    program_.sizing.SetRectangle();
    // The history is cleared so that undo cannot step back into the layout that was there before
    // the import.
    designer.ClearHistory();
    // An imported layout comes from no saved file, so it counts as unsaved until the user saves
    // it.
    doc.Changed = true;
    RefreshCaption();
}

std::string frmSelectKeys::ImportReport(const KleImport& import) const {
    const Program& p = program_;
    std::string report = p.LookupMessage("Import.Keys", "Keys imported:") + " " + std::to_string(import.keys.size());
    if (!import.unmatched.empty()) {
        report += "\n\n" + p.LookupMessage("Import.Unmatched", "These labels found no key of the designer:");
        for (const std::string& label : import.unmatched) {
            // An empty label would show as an empty line, so it is replaced by the "(no label)"
            // text.
            report += "\n    " + (label.empty() ? p.LookupMessage("Import.Blank", "(no label)") : label);
        }
    }
    // What became of what the designer cannot show as it is.
    const std::pair<int, std::pair<const char*, const char*>> counts[] = {
        {import.blankSpace, {"Import.BlankSpace", "Blank key made the space bar (the wide one of the bottom row):"}},
        {import.blankExtended, {"Import.BlankExtended", "Blank keys placed on extended keys:"}},
        {import.rotated, {"Import.Rotated", "Turned keys set upright at their places:"}},
        {import.secondRectangles,
         {"Import.SecondRectangles", "Keys of two rectangles (an ISO Enter, a stepped key) kept as the main one:"}},
        {import.widened, {"Import.Widened", "Keys narrower or lower than a quarter of a key unit, widened to it:"}},
        {import.ignoredProperties,
         {"Import.Ignored", "Colours and profiles left out (the designer does not show them):"}},
        {import.decorations, {"Import.Decorations", "Decorations left out (they are no keys):"}},
    };
    // Only non-zero counts are reported, each under its message key, with the English text as the
    // fallback.
    for (const auto& [count, text] : counts) {
        if (count > 0) report += "\n\n" + p.LookupMessage(text.first, text.second) + " " + std::to_string(count);
    }
    return report;
}

// The messages file may replace the text stored under the reason's key; Filled then puts the
// reason's values into it.
std::string frmSelectKeys::ReasonText(const ReaderReason& reason) const {
    return reason.Filled(program_.LookupMessage(reason.key, reason.text));
}

namespace {

// The suggested name follows the open layout, so "Keys.cfg" is offered as "Keys.json" and an
// unnamed layout as "User.json". The import flag changes only the title.
FileDialogOptions KleDialogOptions(const Program& program, bool import) {
    FileDialogOptions options;
    options.folder = program.folders.DocumentsFolder;
    options.fileName = KleFileStem(program.doc.FileName) + ".json";
    // Onboard's layouts by the same commands: a name's ending chooses.
    options.filterText = program.LookupMessage("KeyboardLayoutEditorJson", "Keyboard Layout Editor JSON") + ", " +
                         program.LookupMessage("OnboardLayout", "Onboard layout") + " (*.json *.onboard)";
    options.pattern = "*.json *.onboard";
    options.title =
        import ? program.LookupMessage("Dialog.Import", "Import") : program.LookupMessage("Dialog.Export", "Export");
    return options;
}

}  // namespace

void frmSelectKeys::mnuFileImport_Click() {
    program_.designer.ConfigureControlClear();
    if (!GuardUnsavedChanges()) return;
    FileDialogOptions options = KleDialogOptions(program_, true);
    // Only a file that is there is offered.
    if (!program_.platform.FileExists(options.folder + "/" + options.fileName)) options.fileName.clear();
    const std::optional<std::string> path = program_.platform.ChooseFileToOpen(options);
    if (!path) return;
    ImportFile(*path);
    program_.designer.FocusIfVisible();
}

// Runs the same guarded import as the menu command, for a path that was chosen without the dialog.
void frmSelectKeys::ImportFileAsked(const std::string& path) {
    program_.designer.ConfigureControlClear();
    if (!GuardUnsavedChanges()) return;
    ImportFile(path);
    program_.designer.FocusIfVisible();
}

void frmSelectKeys::ImportFile(const std::string& path) {
    // An Onboard file name goes to its own importer, and the JSON parsing below is skipped.
    if (IsOnboardFileName(path)) {
        ImportOnboardFile(path);
        return;
    }
    std::string bytes;
    KleImport import;
    KleImportError error;
    std::string reason, english;
    // A failed read, including one past KleMaxBytes, gives a single reason that is used for both
    // the message box and the log.
    if (const IoStatus read = program_.platform.ReadFile(path, KleMaxBytes, bytes); !read) {
        reason = english = read.reason;
    } else if (!ImportKle(bytes, KleUnitTwips(), import, error)) {
        reason = ReasonText(error.reason);
        english = error.reason.English();
        if (error.line > 0) {
            const std::string line = std::to_string(error.line), column = std::to_string(error.column);
            ReaderReason located{"Reason.Location", "line %1, column %2: %3", {line, column, reason}};
            reason = ReasonText(located);
            located.values.back() = english;
            english = located.English();
        }
    }
    if (!reason.empty()) {
        // Nothing has changed: the layout stays as it was.
        program_.platform.LogError("cannot import " + path + ": " + english);
        program_.MsgBox(program_.LookupMessage("Message.Import",
                                               "This file is not a keyboard layout that TPBDesigner can import.") +
                            "\n\n" + path + "\n" + reason,
                        MsgButtons::OK, MsgIcon::Error);
        return;
    }
    // The layout is applied only after both the read and the parse have succeeded.
    ApplyImportedLayout(import);
    program_.MsgBox(ImportReport(import), MsgButtons::OK, MsgIcon::Information);
}

void frmSelectKeys::mnuFileExport_Click() {
    program_.designer.ConfigureControlClear();
    // The import takes no layout without keys: such a file would be of no use.
    if (!HasVisibleKey(program_.doc)) {
        program_.MsgBox(program_.LookupMessage("Message.ExportEmpty", "The layout has no keys to export."),
                        MsgButtons::OK, MsgIcon::Exclamation);
        program_.designer.FocusIfVisible();
        return;
    }
    const std::optional<std::string> path = program_.platform.ChooseFileToSave(KleDialogOptions(program_, false));
    if (!path) return;
    // The file name's ending chooses the format, just as it does on import.
    if (IsOnboardFileName(*path)) {
        ExportOnboardFile(*path);
        program_.designer.FocusIfVisible();
        return;
    }
    // The JSON is written with the same key unit setting that import reads.
    if (const IoStatus written = program_.platform.WriteFile(*path, ExportKle(program_.doc, KleUnitTwips()));
        !written) {
        program_.platform.LogError("cannot write " + *path + ": " + written.reason);
        program_.MsgBox(program_.LookupMessage("Message.Export", "Error writing the exported layout.") + "\n\n" +
                            *path + "\n" + written.reason,
                        MsgButtons::OK, MsgIcon::Error);
    }
    // The layout window gets the focus back whether or not the write succeeded.
    program_.designer.FocusIfVisible();
}

}  // namespace tpb
