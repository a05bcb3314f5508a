// The File menu's list of the layouts opened or saved last, and opening a
// layout that comes from outside a dialog (the list, a drop).
#include <algorithm>

#include "app/Program.h"
#include "platform/Text.h"

namespace tpb {

// Builds the recent-files block once: a separator, one item for each slot of mnuFileRecent, and
// "Clear Recent", all inserted together. Each slot's handler captures only its slot number, so the
// path is looked up from the list at click time and not when the menu is built.
void frmSelectKeys::BuildRecentMenu() {
    mnuFileRecentSep.SetName("mnuFileRecentSep");
    mnuFileRecentSep.separator = true;
    std::vector<MenuItem*> added{&mnuFileRecentSep};
    for (std::size_t i = 0; i < mnuFileRecent.size(); ++i) {
        MenuItem& item = mnuFileRecent[i];
        item.SetName("mnuFileRecent", static_cast<int>(i));
        const int index = static_cast<int>(i);
        item.Click = [this, index] { mnuFileRecent_Click(index); };
        added.push_back(&item);
    }
    mnuFileRecentClear.SetName("mnuFileRecentClear");
    mnuFileRecentClear.SetCaption("Clear &Recent");
    mnuFileRecentClear.Click = [this] { mnuFileRecentClear_Click(); };
    added.push_back(&mnuFileRecentClear);
    auto after = std::find(mnuFile.items.begin(), mnuFile.items.end(), &mnuFileSaveTemplate);
    // If "Save As Template" is not found in the File menu, `after` is end() and the block is
    // appended at the end; otherwise it goes right after that item.
    mnuFile.items.insert(after == mnuFile.items.end() ? after : after + 1, added.begin(), added.end());
    mnuFile.Opening = [this] { mnuFile_Opening(); };
    // The first refresh hides every slot the list does not fill, so an empty list shows neither
    // the separator nor "Clear Recent".
    RefreshRecentMenu();
}

// Slot i shows entry i of the list. Slots past the list's length are hidden and keep their old
// captions. The separator and "Clear Recent" are visible only when at least one file is listed.
void frmSelectKeys::RefreshRecentMenu() {
    const std::vector<std::string>& files = recentFiles_.Files();
    const std::vector<std::string> names = RecentFiles::DisplayNames(files);
    for (std::size_t i = 0; i < mnuFileRecent.size(); ++i) {
        MenuItem& item = mnuFileRecent[i];
        const bool used = i < files.size();
        if (used) {
            // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) about
            // the temporaries of "&" + std::string.
            std::string caption = "&";
            // The number is one-based. Slot 0 with the display name "Board" becomes "&1 Board",
            // the "&" marking the 1 as the access key.
            caption += std::to_string(i + 1);
            caption += ' ';
            caption += MenuLiteral(names[i]);
            item.SetCaption(caption);
            // The caption shows the display name and the tooltip shows the full path, so two files
            // with alike names can still be told apart.
            item.SetToolTipText(files[i]);
        }
        item.SetVisible(used);
    }
    mnuFileRecentSep.SetVisible(!files.empty());
    mnuFileRecentClear.SetVisible(!files.empty());
}

void frmSelectKeys::mnuFile_Opening() {
    // A file deleted or moved away since it was listed is not offered.
    if (recentFiles_.DropMissing()) RefreshRecentMenu();
}

void frmSelectKeys::mnuFileRecent_Click(int index) {
    const std::vector<std::string>& files = recentFiles_.Files();
    // The list can shrink after the menu is shown, so an index past its end does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= files.size()) return;
    // Taken by value, so the path stays intact even if opening the file changes the list it came
    // from.
    const std::string path = files[static_cast<std::size_t>(index)];
    OpenFileAsked(path);
}

void frmSelectKeys::mnuFileRecentClear_Click() {
    recentFiles_.Clear();
    RefreshRecentMenu();
}

// The pending configure control is cleared before the unsaved-changes question. If the user
// cancels there, nothing is opened and the focus is not moved.
void frmSelectKeys::OpenFileAsked(const std::string& path) {
    program_.designer.ConfigureControlClear();
    if (!GuardUnsavedChanges()) return;
    OpenFile(path);
    program_.designer.FocusIfVisible();
}

// Only the first path ending in ".cfg" or ".json" is used and the rest are ignored. The result is
// false when no path qualifies, or when the window is busy (with a beep). It is true once an
// import or open has been started, whatever that does next.
bool frmSelectKeys::OpenDroppedFiles(const std::vector<std::string>& paths) {
    const auto layout = std::find_if(paths.begin(), paths.end(), TakesDroppedFile);
    if (layout == paths.end()) return false;
    // The main window's commands wait while a sizing command runs, as its
    // menu does.
    if (program_.designer.State().SizingInProgress() || Locked) {
        program_.Beep();
        return false;
    }
    if (IsKleFileName(*layout)) {
        ImportFileAsked(*layout);
    } else {
        OpenFileAsked(*layout);
    }
    return true;
}

namespace {

bool EndsWith(const std::string& path, std::string_view ending) {
    // The path must be strictly longer than the ending, so a bare ".cfg" does not count. The
    // comparison lowers only the path, so it is case-insensitive only for lowercase endings:
    // "Board.CFG" matches ".cfg".
    return path.size() > ending.size() &&
           LowerAscii(std::string_view(path).substr(path.size() - ending.size())) == ending;
}

}  // namespace

bool IsLayoutFileName(const std::string& path) { return EndsWith(path, ".cfg"); }

bool IsKleFileName(const std::string& path) { return EndsWith(path, ".json"); }

bool TakesDroppedFile(const std::string& path) { return IsLayoutFileName(path) || IsKleFileName(path); }

}  // namespace tpb
