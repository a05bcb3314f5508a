#include "settings/Templates.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/Platform.h"
#include "platform/Text.h"
#include "settings/Folders.h"

namespace tpb {

namespace {

constexpr const char* TemplateEnding = ".cfg";

struct KnownTemplate {
    const char* stem;
    const char* name;
};

// The shipped templates in the order the chooser lists them.
constexpr std::array<KnownTemplate, 4> Known = {{
    {"full-keyboard", "Full keyboard"},
    {"compact", "Compact keyboard"},
    {"numeric-pad", "Numeric pad"},
    {"arrows-and-editing", "Arrows and editing keys"},
}};

std::size_t KnownRank(const std::string& stem) {
    const auto it = std::find_if(Known.begin(), Known.end(), [&](const KnownTemplate& k) { return stem == k.stem; });
    return static_cast<std::size_t>(std::distance(Known.begin(), it));
}

bool EndsWithTemplateEnding(const std::string& name) {
    const std::string ending = TemplateEnding;
    return name.size() > ending.size() && LowerAscii(name.substr(name.size() - ending.size())) == ending;
}

// The templates of one folder, by name.
std::vector<LayoutTemplate> ListFolder(Platform& platform, const std::string& folder, bool own) {
    std::vector<LayoutTemplate> found;
    if (folder.empty()) return found;
    std::vector<std::string> names = platform.ListFiles(folder, "");
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (!EndsWithTemplateEnding(name)) continue;
        found.push_back(
            {name.substr(0, name.size() - std::char_traits<char>::length(TemplateEnding)), folder + name, own});
    }
    return found;
}

// The folder two levels above a folder ending in "/": PREFIX/ for
// PREFIX/lib/tpbdesigner/. The program's folder is the system's own path of
// the program file, links resolved, so its parents are the real ones.
std::string TwoLevelsUp(const std::string& folder) {
    std::string up = folder;
    for (int i = 0; i < 2; ++i) {
        if (up.size() > 1 && up.back() == '/') up.pop_back();
        const std::size_t slash = up.rfind('/');
        if (slash == std::string::npos) return {};
        up.erase(slash + 1);
    }
    return up;
}

}  // namespace

std::string ShippedTemplatesFolder(Platform& platform, const std::string& programFolder) {
    const std::string beside = WithTrailingSeparator(programFolder) + "templates/";
    if (!platform.ListFiles(beside, TemplateEnding).empty()) return beside;
    const std::string prefix = TwoLevelsUp(WithTrailingSeparator(programFolder));
    return prefix.empty() ? beside : prefix + "share/tpbdesigner/templates/";
}

std::string OwnTemplatesFolder(const std::string& appDataFolder) {
    if (appDataFolder.empty()) return {};
    return WithTrailingSeparator(appDataFolder) + "TPBDesigner/templates/";
}

std::vector<LayoutTemplate> ListTemplates(Platform& platform, const std::string& shippedFolder,
                                          const std::string& ownFolder) {
    std::vector<LayoutTemplate> all = ListFolder(platform, shippedFolder, false);
    std::stable_sort(all.begin(), all.end(), [](const LayoutTemplate& a, const LayoutTemplate& b) {
        return KnownRank(a.stem) < KnownRank(b.stem);
    });
    // The same folder twice (a data folder inside the program's) lists its
    // templates once, as the user's own.
    if (ownFolder != shippedFolder) {
        std::vector<LayoutTemplate> own = ListFolder(platform, ownFolder, true);
        all.insert(all.end(), own.begin(), own.end());
    } else {
        for (LayoutTemplate& t : all) t.own = true;
    }
    return all;
}

std::string TemplateNameKey(const std::string& stem) { return "Template." + stem; }

std::string KnownTemplateName(const std::string& stem) {
    const std::size_t rank = KnownRank(stem);
    return rank < Known.size() ? Known[rank].name : "";
}

std::string TemplateFileName(const std::string& name) {
    return EndsWithTemplateEnding(name) ? name : name + TemplateEnding;
}

}  // namespace tpb
