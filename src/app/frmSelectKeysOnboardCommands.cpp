// Exchange with Onboard, the on-screen keyboard of the Linux desktops:
// File > Import and Export of its layouts, and File > Try in Onboard.
#include "app/Program.h"
#include "model/OnboardLayout.h"
#include "platform/Numbers.h"
#include "texts/Utf8.h"

namespace tpb {

namespace {

constexpr std::size_t OnboardMaxBytes = 4 * 1024 * 1024;
// The frame that Onboard draws around its keys when its window has no
// decoration, in pixels.
constexpr int OnboardFramePixels = 6;

// The folder of a file, without the last "/"; "." for a bare name.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Text that is sure to be UTF-8, for names inside the files: a byte that
// is no UTF-8 stands for its Latin-1 character.
std::string AsUtf8(const std::string& bytes) { return EncodeUtf8(DecodeUtf8(bytes)); }

}  // namespace

std::optional<std::string> frmSelectKeys::ImportOnboardLayout(const std::string& path, std::string& report) {
    std::string bytes;
    if (const IoStatus read = program_.platform.ReadFile(path, OnboardMaxBytes, bytes); !read) return read.reason;
    // The panels lie beside the layout unless it names them by a whole path.
    const std::string folder = FolderOf(path);
    const OnboardPanelReader readPanel = [this, &folder](const std::string& name, std::string& panel,
                                                         std::string& why) {
        const IoStatus read = program_.platform.ReadFile(!name.empty() && name[0] == '/' ? name : folder + "/" + name,
                                                         OnboardMaxBytes, panel);
        why = read.reason;
        return static_cast<bool>(read);
    };
    OnboardImport import;
    std::string error;
    if (!ImportOnboard(bytes, readPanel, KleUnitTwips(), import, error)) return error;
    KleImport keys;
    for (const OnboardImportedKey& key : import.keys) keys.keys.push_back({key.slot, key.rect});
    ApplyImportedLayout(keys);
    report = program_.LookupMessage("Import.Keys", "Keys imported:") + " " + std::to_string(import.keys.size());
    const auto list = [this, &report](const char* key, const char* text, const std::vector<std::string>& names) {
        if (names.empty()) return;
        report += "\n\n" + program_.LookupMessage(key, text);
        for (const std::string& name : names) report += "\n    " + name;
    };
    list("Import.OnboardUnmatched", "These Onboard keys found no key of the designer:", import.unmatched);
    list("Import.OnboardLayers", "Only the first layer was imported; these layers were left out:", import.otherLayers);
    return std::nullopt;
}

std::optional<std::string> frmSelectKeys::ExportOnboardLayout(const std::string& path, std::vector<KeyIndex>& leftOut,
                                                              const std::string& name, OnboardExport* result) {
    // Names inside the files are text: the panel's file is named to match.
    const std::string panelName = AsUtf8(OnboardPanelFileName(path));
    const OnboardExport exported =
        ExportOnboard(program_.doc, KleUnitTwips(), AsUtf8(name.empty() ? OnboardLayoutName(path) : name), panelName);
    leftOut = exported.leftOut;
    if (result != nullptr) *result = exported;
    // The panel first: a layout is never there without its panel.
    const std::string panelPath = FolderOf(path) + "/" + panelName;
    if (const IoStatus written = program_.platform.WriteFile(panelPath, exported.panel); !written) {
        return panelPath + ": " + written.reason;
    }
    if (const IoStatus written = program_.platform.WriteFile(path, exported.layout); !written) {
        return path + ": " + written.reason;
    }
    return std::nullopt;
}

std::string frmSelectKeys::OnboardLeftOutReport(const std::vector<KeyIndex>& leftOut) const {
    if (leftOut.empty()) return {};
    std::string report =
        program_.LookupMessage("Export.OnboardLeftOut", "Onboard has no key for these keys; they were left out:");
    for (const KeyIndex k : leftOut) {
        report += "\n    " + program_.LookupMessage(KeyCatalogue::NameMessageKey(k), KeyCatalogue::Name(k));
    }
    return report;
}

void frmSelectKeys::ImportOnboardFile(const std::string& path) {
    std::string report;
    if (const std::optional<std::string> why = ImportOnboardLayout(path, report)) {
        // Nothing has changed: the layout stays as it was.
        program_.platform.LogError("cannot import " + path + ": " + *why);
        program_.MsgBox(program_.LookupMessage("Message.Import", "This file is no keyboard layout to import.") +
                            "\n\n" + path + "\n" + *why,
                        MsgButtons::OK, MsgIcon::Error);
        return;
    }
    program_.MsgBox(report, MsgButtons::OK, MsgIcon::Information);
}

void frmSelectKeys::ExportOnboardFile(const std::string& path) {
    std::vector<KeyIndex> leftOut;
    if (const std::optional<std::string> why = ExportOnboardLayout(path, leftOut)) {
        program_.platform.LogError("cannot write " + *why);
        program_.MsgBox(program_.LookupMessage("Message.Export", "Error writing the exported layout.") + "\n\n" + *why,
                        MsgButtons::OK, MsgIcon::Error);
        return;
    }
    if (!leftOut.empty()) program_.MsgBox(OnboardLeftOutReport(leftOut), MsgButtons::OK, MsgIcon::Information);
}

void frmSelectKeys::mnuFileTryOnboard_Click() {
    program_.designer.ConfigureControlClear();
    Platform& platform = program_.platform;
    // Onboard finds its user's layouts in its folder of the XDG data home.
    const std::string dataHome = platform.AppDataFolder();
    const std::string folder =
        (dataHome.empty() ? platform.HomeFolder() + ".local/share" : dataHome) + "/onboard/layouts";
    std::string stem = program_.doc.FileName.substr(program_.doc.FileName.rfind('/') + 1);
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.erase(dot);
    const std::string name = "TPBDesigner " + (stem.empty() ? "User" : stem);
    // Onboard loads a layout again only when its layout setting changes:
    // each try takes the other of two files, and the one before goes.
    const std::string first = name + ".onboard", second = name + " 2.onboard";
    const bool takeSecond = platform.FileExists(folder + "/" + first) && !platform.FileExists(folder + "/" + second);
    const std::string path = folder + "/" + (takeSecond ? second : first);
    const std::string before = takeSecond ? first : second;
    std::vector<KeyIndex> leftOut;
    OnboardExport exported;
    std::optional<std::string> why;
    if (const IoStatus made = platform.MakeFolders(folder); !made) why = folder + ": " + made.reason;
    if (!why) why = ExportOnboardLayout(path, leftOut, name, &exported);
    if (why) {
        platform.LogError("cannot write " + *why);
        program_.MsgBox(program_.LookupMessage("Message.Export", "Error writing the exported layout.") + "\n\n" + *why,
                        MsgButtons::OK, MsgIcon::Error);
        return;
    }
    for (const std::string& gone : {before, OnboardPanelFileName(before)}) {
        if (platform.FileExists(folder + "/" + gone)) platform.RemoveFolderEntry(folder + "/", gone);
    }
    // A running Onboard follows its layout setting; one that starts takes
    // the layout from its command line (and one started beside a running
    // one only brings that to the front).
    platform.StartProgram("gsettings", {"set", "org.onboard", "layout", path}, folder);
    // A new Onboard window shows the keys at their size on this screen,
    // inside the frame Onboard draws around them.
    const ScreenMetrics screen = platform.Screen();
    const auto pixels = [](double twips, double twipsPerPixel) {
        return std::to_string(static_cast<long>(RoundHalfEven(twips / twipsPerPixel)) + 2 * OnboardFramePixels);
    };
    const std::string size =
        pixels(exported.widthTwips, screen.twipsPerPixelX) + "x" + pixels(exported.heightTwips, screen.twipsPerPixelY);
    if (!platform.StartProgram("onboard", {"-l", path, "-s", size}, folder)) {
        platform.LogError("cannot start onboard");
        program_.MsgBox(program_.LookupMessage("Message.NoOnboard",
                                               "Onboard, the on-screen keyboard, is not installed. Install its "
                                               "package \"onboard\" (for example: sudo apt install onboard) and "
                                               "try again. The layout is ready for it:") +
                            "\n\n" + path,
                        MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    if (!leftOut.empty()) program_.MsgBox(OnboardLeftOutReport(leftOut), MsgButtons::OK, MsgIcon::Information);
}

}  // namespace tpb
