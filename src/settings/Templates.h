// Layout templates: ready layouts that a new layout starts from. Those that
// ship with the program lie in its data folder (beside the program in a
// build tree); the user's own, saved with "Save As Template", in the
// designer's data folder.
#pragma once

#include <string>
#include <vector>

namespace tpb {

class Platform;
struct Folders;

struct LayoutTemplate {
    std::string stem;  // the file name without ".cfg"
    std::string path;
    bool own = false;  // saved by the user
};

// The folder of the templates that ship with the program: "templates"
// beside the program when it is there (a build tree), else
// PREFIX/share/tpbdesigner/templates for a program in
// PREFIX/lib/tpbdesigner. Ends in "/".
std::string ShippedTemplatesFolder(Platform& platform, const std::string& programFolder);

// The user's own templates: TPBDesigner/templates in the data folder; ""
// without a data folder. Ends in "/".
std::string OwnTemplatesFolder(const std::string& appDataFolder);

// Every template: the shipped ones first, the best known first (a full
// keyboard, a compact one, a numeric pad, arrows and editing keys), then the
// user's own by name. A name ending ".cfg" in any letter case is a template.
std::vector<LayoutTemplate> ListTemplates(Platform& platform, const std::string& shippedFolder,
                                          const std::string& ownFolder);

// The message key of a shipped template's name ("Template.compact") and the
// English name of the known ones; "" for another stem, which is shown as it
// is.
std::string TemplateNameKey(const std::string& stem);
std::string KnownTemplateName(const std::string& stem);

// A file name for a template the user named: ".cfg" added unless the name
// ends with it in any letter case.
std::string TemplateFileName(const std::string& name);

}  // namespace tpb
