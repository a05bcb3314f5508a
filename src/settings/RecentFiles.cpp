#include "settings/RecentFiles.h"

#include <algorithm>

#include "platform/Platform.h"
#include "settings/Folders.h"

namespace tpb {

namespace {

std::string SettingKey(std::size_t index) { return "Recent" + std::to_string(index + 1); }

}  // namespace

void RecentFiles::Load() {
    files_.clear();
    for (std::size_t i = 0; i < Capacity; ++i) {
        std::string path = platform_.GetSetting(DesignerApp, SettingsSection, SettingKey(i), "");
        if (path.empty() || std::find(files_.begin(), files_.end(), path) != files_.end()) continue;
        files_.push_back(std::move(path));
    }
}

void RecentFiles::Add(const std::string& path) {
    if (path.empty()) return;
    files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
    files_.insert(files_.begin(), path);
    if (files_.size() > Capacity) files_.resize(Capacity);
    Store();
}

bool RecentFiles::DropMissing() {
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
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RecentFiles::Store() {
    // Every slot is written, so that a shorter list leaves no old name behind.
    for (std::size_t i = 0; i < Capacity; ++i) {
        platform_.SaveSetting(DesignerApp, SettingsSection, SettingKey(i), i < files_.size() ? files_[i] : "");
    }
}

}  // namespace tpb
