#include "settings/Folders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/Platform.h"
#include "platform/Text.h"

namespace tpb {

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

Folders DeriveFolders(Platform& platform, TooltipOptions& tips) {
    Folders f;
    f.ProgramFolder = WithTrailingSeparator(platform.ProgramFolder());
    f.WindowsDirectory = "";
    f.KeyboardFolder = platform.GetSetting(KeyboardApp, SettingsSection, "TPBPath", "");
    if (!f.KeyboardFolder.empty()) f.KeyboardFolder = WithTrailingSeparator(f.KeyboardFolder);
    platform.SaveSetting(DesignerApp, SettingsSection, "TPBDPath", f.ProgramFolder);
    f.AppDataFolder = platform.AppDataFolder();
    if (f.AppDataFolder.empty()) f.AppDataFolder = f.WindowsDirectory + "/Application Data";
    f.DocumentsFolder = platform.DocumentsFolder();
    f.LookupFolder = f.KeyboardFolder.empty() ? f.ProgramFolder : f.KeyboardFolder;
    f.KeyboardDataFolder = WithTrailingSeparator(f.AppDataFolder) + "Tapboard/";
    f.HelpFile = f.ProgramFolder + "TPBDesigner.chm";
    f.MessagesFile = f.ProgramFolder + "Messages-TPBD.txt";
    f.RecoveryFolder = WithTrailingSeparator(f.AppDataFolder) + "TPBDesigner/recovery/";
    tips.showToolTips = TextToBool(platform.GetSetting(DesignerApp, SettingsSection, "Tips", "True"));
    tips.showKeyToolTips = TextToBool(platform.GetSetting(DesignerApp, SettingsSection, "KeyTips", "True"));
    return f;
}

std::string BoolToText(bool value) { return value ? "True" : "False"; }

bool TextToBool(const std::string& text) {
    const std::string lower = LowerAscii(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    // A number: 0 is false, anything else true.
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    while (end != nullptr && *end == ' ') ++end;
    if (end != nullptr && *end == '\0' && end != begin) return value != 0.0;
    return false;
}

}  // namespace tpb
