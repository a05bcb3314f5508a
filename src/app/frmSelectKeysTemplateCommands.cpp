// File > "New From Template ..." and "Save As Template ...": a new layout
// that starts from a ready one, and the user's own layouts kept as such.
#include "app/Program.h"
#include "platform/Text.h"

namespace tpb {

// Shipped templates live under the program folder and the user's own under the application data
// folder. Both are handed to ListTemplates, which decides the order of the returned list.
std::vector<LayoutTemplate> frmSelectKeys::Templates() const {
    return ListTemplates(program_.platform, ShippedTemplatesFolder(program_.platform, program_.folders.ProgramFolder),
                         OwnTemplatesFolder(program_.folders.AppDataFolder));
}

std::string frmSelectKeys::TemplateName(const LayoutTemplate& entry) const {
    // A user's own template is always shown as its file stem inside the "(your own)" message, even
    // if that stem matches a shipped name.
    if (entry.own) {
        return FillIn(program_.LookupMessage("Template.Own", "%1 (your own)"), entry.stem);
    }
    const std::string known = KnownTemplateName(entry.stem);
    // A shipped stem with a known name is shown under a translatable message key derived from the
    // stem, with the known name as fallback. An unknown stem is shown as it is.
    return known.empty() ? entry.stem : program_.LookupMessage(TemplateNameKey(entry.stem), known);
}

// Clears the configure control and asks about unsaved changes first, so a cancelled question
// leaves the current layout alone.
void frmSelectKeys::mnuFileNewTemplate_Click() {
    program_.designer.ConfigureControlClear();
    if (!GuardUnsavedChanges()) return;
    const std::vector<LayoutTemplate> templates = Templates();
    if (templates.empty()) {
        // Where they were looked for.
        const std::string shipped = ShippedTemplatesFolder(program_.platform, program_.folders.ProgramFolder);
        const std::string own = OwnTemplatesFolder(program_.folders.AppDataFolder);
        // With no templates, both the log and the message name the folders that were searched. The
        // own folder is left out when it is empty.
        program_.platform.LogError("no layout templates in " + shipped + (own.empty() ? "" : " or " + own));
        program_.MsgBox(program_.LookupMessage("Message.NoTemplates", "No layout templates were found.") + "\n\n" +
                            shipped + (own.empty() ? "" : "\n" + own),
                        MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    ListDialogOptions options;
    options.title = program_.LookupMessage("Template.Title", "New From Template");
    options.prompt = program_.LookupMessage("Template.Prompt", "Start a new layout from:");
    for (const LayoutTemplate& entry : templates) options.entries.push_back(TemplateName(entry));
    const std::optional<int> chosen = program_.platform.ChooseFromList(options);
    // A cancelled dialog, or an index outside the list, returns without opening anything.
    if (!chosen || *chosen < 0 || static_cast<std::size_t>(*chosen) >= templates.size()) return;
    OpenTemplate(templates[static_cast<std::size_t>(*chosen)].path);
    program_.designer.FocusIfVisible();
}

// Writes the layout to another file without making that file the layout's own. The Changed flag is
// saved and restored around the write, so unsaved changes stay marked. The history is locked for
// the duration of the write. Returns false, after logging and showing the reason, when the write
// fails.
bool frmSelectKeys::WriteCopy(const std::string& target) {
    LayoutDocument& doc = program_.doc;
    frmDesigner& designer = program_.designer;
    // The layout keeps its own file and its unsaved changes.
    const bool changed = doc.Changed;
    designer.LockHistory(true);
    const IoStatus written = program_.layoutFile.Write(target);
    doc.Changed = changed;
    designer.LockHistory(false);
    if (!written) {
        program_.platform.LogError("cannot write " + target + ": " + written.reason);
        program_.MsgBox(program_.LookupMessage("Message.Write", "Error writing User Configuration file.") + "\n\n" +
                            target + "\n" + written.reason,
                        MsgButtons::OK, MsgIcon::Error);
    }
    return static_cast<bool>(written);
}

void frmSelectKeys::mnuFileSaveTemplate_Click() {
    program_.designer.ConfigureControlClear();
    const std::string folder = OwnTemplatesFolder(program_.folders.AppDataFolder);
    if (const IoStatus made =
            folder.empty() ? IoStatus::Failure("no data folder") : program_.platform.MakeFolders(folder);
        !made) {
        program_.platform.LogError("cannot make " + folder + ": " + made.reason);
        program_.MsgBox(program_.LookupMessage("Message.Write", "Error writing User Configuration file.") + "\n\n" +
                            folder + "\n" + made.reason,
                        MsgButtons::OK, MsgIcon::Error);
        return;
    }
    FileDialogOptions options = DialogOptions();
    options.folder = folder;
    const std::string& file = program_.doc.FileName;
    // The default name is the current file's last path part, or "User.cfg" for an unsaved layout.
    // When the name has no '/', rfind returns npos and npos + 1 wraps to 0, so the whole name is
    // kept.
    options.fileName = file.empty() ? "User.cfg" : file.substr(file.rfind('/') + 1);
    options.title = program_.LookupMessage("Dialog.SaveTemplate", "Save As Template");
    const std::optional<std::string> chosen = program_.platform.ChooseFileToSave(options);
    if (!chosen) return;
    // Only layout files are templates: a name typed without ".cfg" gets it,
    // and a file of that name is replaced only when the user says so.
    const std::string target = TemplateFileName(*chosen);
    // Replacement is asked about only when TemplateFileName altered the chosen name. A name
    // returned unchanged is written straight away.
    if (target != *chosen && program_.platform.FileExists(target) &&
        program_.MsgBox(
            FillIn(program_.LookupMessage("Template.Replace", "%1 already exists.\nDo you want to replace it?"),
                   target),
            MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) {
        return;
    }
    WriteCopy(target);
    program_.designer.FocusIfVisible();
}

}  // namespace tpb
