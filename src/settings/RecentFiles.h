// The layouts opened or saved last, most recent first, kept in the
// designer's settings so that the File menu offers them again next time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tpb {

class Platform;

class RecentFiles {
public:
    // As many files as the File menu has room for, with access keys 1 to 8.
    static constexpr std::size_t Capacity = 8;

    explicit RecentFiles(Platform& platform) : platform_(platform) {}

    // Reads the list from the settings: "Recent1" is the most recent; an
    // empty or repeated value is skipped.
    void Load();
    // Puts a file at the top (moving it there when it is listed already)
    // and forgets the oldest beyond the capacity; then stores the list.
    void Add(const std::string& path);
    // Forgets the files that no longer exist; stores the list when it
    // changed. True when something was dropped.
    bool DropMissing();
    void Clear();

    const std::vector<std::string>& Files() const { return files_; }

    // What the menu shows for a file: its name without the folder.
    static std::string DisplayName(const std::string& path);
    // What the menu shows for each of the files: the name, and where two
    // files have the same name the end of the folder that tells them apart,
    // in parentheses ("layout.cfg (work/a)").
    static std::vector<std::string> DisplayNames(const std::vector<std::string>& paths);

private:
    Platform& platform_;
    std::vector<std::string> files_;

    void Store();
};

}  // namespace tpb
