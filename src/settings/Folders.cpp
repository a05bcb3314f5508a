#include "settings/Folders.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Text.h"

namespace tpb {

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string StoredPath(std::string value) {
    std::replace(value.begin(), value.end(), '\\', '/');
    return value;
}

Folders DeriveFolders(Platform& platform, TooltipOptions& tips) {
    Folders f;
    f.ProgramFolder = WithTrailingSeparator(platform.ProgramFolder());
    // There is no Windows directory here; the standard folders below come
    // from the platform, which falls back to the standard places itself.
    f.WindowsDirectory = "";
    f.KeyboardFolder = StoredPath(platform.GetSetting(KeyboardApp, SettingsSection, "TPBPath", ""));
    if (!f.KeyboardFolder.empty()) f.KeyboardFolder = WithTrailingSeparator(f.KeyboardFolder);
    // Lets the on-screen keyboard find the designer.
    platform.SaveSetting(DesignerApp, SettingsSection, "TPBDPath", f.ProgramFolder);
    f.AppDataFolder = platform.AppDataFolder();
    f.DocumentsFolder = platform.DocumentsFolder();
    f.LookupFolder = f.KeyboardFolder.empty() ? f.ProgramFolder : f.KeyboardFolder;
    // Without a data folder there is no keyboard data folder either, rather
    // than one at the top of the file system.
    if (!f.AppDataFolder.empty()) {
        f.KeyboardDataFolder = WithTrailingSeparator(f.AppDataFolder) + "Tapboard/";
        f.RecoveryFolder = WithTrailingSeparator(f.AppDataFolder) + "TPBDesigner/recovery/";
    }
    f.HelpFile = f.ProgramFolder + "TPBDesigner.html";
    f.MessagesFile = f.ProgramFolder + "Messages-TPBD.txt";
    tips.showToolTips = TextToBool(platform.GetSetting(DesignerApp, SettingsSection, "Tips", "True"));
    tips.showKeyToolTips = TextToBool(platform.GetSetting(DesignerApp, SettingsSection, "KeyTips", "True"));
    return f;
}

std::string BoolToText(bool value) { return value ? "True" : "False"; }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A decimal number with an optional sign, fraction and exponent, between
// blanks: the numbers a stored option may hold. Sets `zero` when its value
// is 0.
bool ParseNumber(const std::string& text, bool& zero) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    zero = true;
    while (i < n && IsDigit(text[i])) {
        digits = true;
        if (text[i] != '0') zero = false;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            digits = true;
            if (text[i] != '0') zero = false;
            ++i;
        }
    }
    if (!digits) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (i >= n || !IsDigit(text[i])) return false;
        while (i < n && IsDigit(text[i])) ++i;
    }
    while (i < n && IsBlank(text[i])) ++i;
    return i == n;
}

}  // namespace

bool TextToBool(const std::string& text) {
    const std::string lower = LowerAscii(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    bool zero = false;
    if (ParseNumber(text, zero)) return !zero;
    // Text that is neither a number nor True/False counts as false.
    return false;
}

}  // namespace tpb
