/*
 * Keeps the recent layouts in files_, most recent first, and mirrors them to the settings keys
 * "Recent1" to "Recent8". Load rebuilds the list from the settings. Add, DropMissing and Clear
 * change the list and write all of it back through Store. DisplayName and DisplayNames are static:
 * they only turn paths into menu text.
 */
#include "settings/RecentFiles.h"

#include <algorithm>

#include "platform/Platform.h"
#include "settings/Folders.h"

namespace tpb {

namespace {

// Slots are counted from 1 in the settings: index 0 is "Recent1" and index 7 is "Recent8".
std::string SettingKey(std::size_t index) { return "Recent" + std::to_string(index + 1); }

}  // namespace

void RecentFiles::Load() {
    files_.clear();
    for (std::size_t i = 0; i < Capacity; ++i) {
        std::string path = platform_.GetSetting(DesignerApp, SettingsSection, SettingKey(i), "");
        // When a path repeats, only its first, most recent slot is kept.
        if (path.empty() || std::find(files_.begin(), files_.end(), path) != files_.end()) continue;
        files_.push_back(std::move(path));
    }
}

void RecentFiles::Add(const std::string& path) {
    if (path.empty()) return;
    // Removing every copy before inserting at the front leaves exactly one copy, now at the top.
    files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
    files_.insert(files_.begin(), path);
    // The oldest entries are at the end, so cutting the tail forgets them.
    if (files_.size() > Capacity) files_.resize(Capacity);
    Store();
}

bool RecentFiles::DropMissing() {
    // remove_if keeps the surviving files in their order, so the most recent stays first.
    const auto gone = std::remove_if(files_.begin(), files_.end(),
                                     [this](const std::string& path) { return !platform_.FileExists(path); });
    if (gone == files_.end()) return false;
    files_.erase(gone, files_.end());
    Store();
    return true;
}

void RecentFiles::Clear() {
    files_.clear();
    Store();
}

std::string RecentFiles::DisplayName(const std::string& path) {
    // Only "/" counts as a separator. "a/b/c.cfg" gives "c.cfg", and a bare name is returned
    // whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// The folder of a path ("." for a bare name), and the end of a folder:
// its last `depth` folders, or all of it.
std::string FolderOf(const std::string& path) {
    // "x" gives ".", "/x" gives "/", and "/a/x" gives "/a".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
// Steps back one "/" per depth. For "/home/u/work/a", depth 1 gives "a" and depth 2 gives
// "work/a". When no "/" is left, it returns the whole folder.
std::string FolderTail(const std::string& folder, std::size_t depth) {
    std::size_t start = folder.size();
    for (std::size_t i = 0; i < depth && start != std::string::npos && start > 0; ++i) {
        start = folder.find_last_of('/', start - 1);
    }
    if (start == std::string::npos || start == 0) return folder;
    return folder.substr(start + 1);
}

}  // namespace

std::vector<std::string> RecentFiles::DisplayNames(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& path : paths) names.push_back(DisplayName(path));
    std::vector<std::string> shown = names;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::vector<std::size_t> same;
        for (std::size_t j = 0; j < paths.size(); ++j) {
            if (j != i && names[j] == names[i]) same.push_back(j);
        }
        if (same.empty()) continue;
        // As few folders as tell this file from each of the others.
        const std::string folder = FolderOf(paths[i]);
        std::string tail = folder;
        // Tries one more folder each round. It stops once no other file with the same name shares
        // this tail, or once the whole folder is used. The limit of 64 guarantees the loop ends.
        for (std::size_t depth = 1; depth < 64; ++depth) {
            const std::string mine = FolderTail(folder, depth);
            const bool distinct = std::none_of(
                same.begin(), same.end(), [&](std::size_t j) { return FolderTail(FolderOf(paths[j]), depth) == mine; });
            // When the tail has grown to the whole folder there is nothing more to add, so the
            // whole folder is shown even when it matches another file's.
            if (distinct || mine == folder) {
                tail = mine;
                break;
            }
        }
        shown[i] += " (" + tail + ")";
    }
    return shown;
}

void RecentFiles::Store() {
    // Every slot is written, so that a shorter list leaves no old name behind.
    for (std::size_t i = 0; i < Capacity; ++i) {
        // Slots beyond the list get "", which Load skips.
        platform_.SaveSetting(DesignerApp, SettingsSection, SettingKey(i), i < files_.size() ? files_[i] : "");
    }
}

}  // namespace tpb
