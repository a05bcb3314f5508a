/*
 * Decides, from folder listings passed in, what the uninstall removes and whether it may remove
 * it; nothing here touches the file system. UserFilesToRemove picks the user's files by
 * upper-cased name in a fixed order. JudgeProgramFolder decides from folder identities whether
 * those files may go. ProgramFilesPresent lists the program's own files, matched with exact letter
 * case, for the user to remove by hand.
 */
#include "uninstall/Removal.h"

#include <algorithm>
#include <cctype>

namespace tpb {

namespace {

constexpr const char* MessagesFileName = "Messages-TPBD.txt";
constexpr const char* UserKeysFileName = "UKeys.txt";

// Upper-cases byte by byte with std::toupper, so under the C locale only ASCII letters change.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

}  // namespace

std::vector<std::string> StockLayoutNames() {
    std::vector<std::string> names;
    // Stored upper-cased (STOCK1.CFG..STOCK8.CFG) because UserFilesToRemove compares upper-cased
    // names against this list.
    for (int i = 1; i <= 8; ++i) names.push_back(Upper("Stock" + std::to_string(i) + ".cfg"));
    return names;
}

std::vector<std::string> UserFilesToRemove(const std::vector<FolderEntry>& entries,
                                           const std::vector<std::string>& stockNames) {
    std::vector<const FolderEntry*> files;
    for (const FolderEntry& e : entries) {
        // Folders and entries of any other kind never match any pattern.
        if (e.kind == EntryKind::File || e.kind == EntryKind::Link) files.push_back(&e);
    }
    std::vector<std::string> names;
    // Each pass walks all files and keeps the names as listed, not upper-cased. The four patterns
    // are disjoint, so each listed file is named at most once, and the order of the passes sets
    // the order of deletion.
    auto take = [&](auto matches) {
        for (const FolderEntry* e : files) {
            if (matches(Upper(e->name))) names.push_back(e->name);
        }
    };
    take([](const std::string& n) { return n == Upper(MessagesFileName); });
    take([](const std::string& n) { return StartsWith(n, "K-") && EndsWith(n, ".BMP"); });
    take([](const std::string& n) { return n == Upper(UserKeysFileName); });
    take([&](const std::string& n) {
        // Layouts.cfg is taken, but stock3.cfg matches STOCK3.CFG and stays.
        return EndsWith(n, ".CFG") && std::find(stockNames.begin(), stockNames.end(), n) == stockNames.end();
    });
    return names;
}

FolderStanding JudgeProgramFolder(const std::optional<FileIdentity>& folder, const std::vector<FileIdentity>& owned,
                                  const std::vector<FileIdentity>& shared) {
    auto holds = [&folder](const std::vector<FileIdentity>& list) {
        // Called only after folder has been checked, so the dereference always has a value.
        return std::find(list.begin(), list.end(), *folder) != list.end();
    };
    if (!folder) return FolderStanding::NotOwned;
    // Shared is checked first, so a folder in both lists counts as shared.
    if (holds(shared)) return FolderStanding::Shared;
    return holds(owned) ? FolderStanding::Owned : FolderStanding::NotOwned;
}

std::vector<std::string> ProgramFilesPresent(const std::vector<FolderEntry>& entries,
                                             const std::vector<FolderEntry>& helpEntries) {
    static const char* const programFiles[] = {"TPBDesigner", "UnInstallTPBDesigner", "TPBDesigner.html",
                                               "Messages-TPBD.example.txt"};
    // The pictures of the user guide (resources/help).
    static const char* const guidePictures[] = {"layout.png", "main-advanced.png", "main-keys.png", "main-select.png",
                                                "main-sizing.png"};
    auto present = [](const std::vector<FolderEntry>& list, const std::string& name, EntryKind kind) {
        return std::any_of(list.begin(), list.end(),
                           [&](const FolderEntry& e) { return e.name == name && e.kind == kind; });
    };
    std::vector<std::string> names;
    for (const char* name : programFiles) {
        // Program files match by exact name, letter case included, and must be regular files.
        if (present(entries, name, EntryKind::File)) names.push_back(name);
    }
    // An empty help folder passes too, because all_of is true when there are no entries. A
    // subfolder or any file not in the list keeps help off the list.
    const bool onlyPictures = std::all_of(helpEntries.begin(), helpEntries.end(), [](const FolderEntry& e) {
        return e.kind == EntryKind::File &&
               std::find_if(std::begin(guidePictures), std::end(guidePictures),
                            [&](const char* p) { return e.name == p; }) != std::end(guidePictures);
    });
    if (present(entries, "help", EntryKind::Folder) && onlyPictures) names.push_back("help");
    return names;
}

}  // namespace tpb
