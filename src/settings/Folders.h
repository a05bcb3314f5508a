// The folders the designer uses, its persistent settings, and the
// "True"/"False" conversions that settings and layout files share.
#pragma once

#include <string>

namespace tpb {

class Platform;

struct Folders {
    std::string ProgramFolder;      // ends in "/"
    std::string WindowsDirectory;   // none on this system: empty
    std::string AppDataFolder;
    std::string DocumentsFolder;
    std::string KeyboardFolder;     // Tapboard's folder, "" when it is not installed
    std::string LookupFolder;       // where configurations and key caps are looked up
    std::string KeyboardDataFolder; // holds "CurrentLC" and configurations; "" without a data folder
    std::string HelpFile;           // our own guide, TPBDesigner.html
    std::string MessagesFile;
    // Where unsaved changes go when the program is ended from outside and
    // cannot ask the user.
    std::string RecoveryFolder;
};

struct TooltipOptions {
    bool showToolTips = true;
    bool showKeyToolTips = true;
};

inline constexpr const char* DesignerApp = "TPBDesigner";
inline constexpr const char* KeyboardApp = "Tapboard";
inline constexpr const char* SettingsSection = "Settings";

// A path as the settings store holds it, with "\\" as the separator of
// files from Windows turned into "/".
std::string StoredPath(std::string value);

// Appends "/" to a folder unless it already ends with one.
std::string WithTrailingSeparator(std::string folder);

// Derives every folder from the platform and the settings store, writes the
// designer's own folder for the on-screen keyboard to find, and reads the
// two tooltip options.
Folders DeriveFolders(Platform& platform, TooltipOptions& tips);

std::string BoolToText(bool value);
// "True"/"False" in any letter case, or a decimal number (0 false, else
// true); any other text, the empty text included, is false.
bool TextToBool(const std::string& text);

}  // namespace tpb
