/*
 * Keeps a bounded undo and redo history of layout snapshots. Record puts the state before a change
 * on undo_ and empties redo_. Undo and Redo move entries between the two stacks through Step. Each
 * entry carries the id of its state, so current_ always names the state now shown. With one level
 * there is a single snapshot and no redo. MarkSaved keeps the current id with the state and
 * options, and NoteLeaving drops that mark once a change alters what the file would keep.
 */
#include "editing/EditHistory.h"

#include <algorithm>
#include <charconv>

namespace tpb {

// Only what a file keeps is compared, so the selection is not. Keys are indexed by a's count, so b
// must hold at least as many.
bool SameFileContent(const UndoSnapshot& a, const UndoSnapshot& b) {
    for (std::size_t k = 0; k < a.keys.size(); ++k) {
        const KeySnapshot& x = a.keys[k];
        const KeySnapshot& y = b.keys[k];
        if (x.geometry != y.geometry || x.visible != y.visible || x.tabIndex != y.tabIndex) return false;
    }
    return a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight && a.letterFont == b.letterFont &&
           a.keyFont == b.keyFont && a.defaultSize == b.defaultSize && a.switchSize == b.switchSize &&
           a.minimumSize == b.minimumSize && a.designSize == b.designSize && a.fileName == b.fileName;
}

int EditHistory::LevelsFromSetting(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // Leading and trailing spaces and tabs are trimmed first. A blank text gives DefaultLevels;
    // the check also guarantees that first can be dereferenced below.
    if (first >= last) return DefaultLevels;
    long long value = 0;
    const char* begin = &*first;
    const char* end = begin + (last - first);
    const auto [stop, error] = std::from_chars(begin, end, value);
    // " 25 " gives 25. "12x" stops early and gives DefaultLevels, as "0" and "-3" do. A number too
    // large for long long gives MostLevels, and larger valid values are capped at MostLevels.
    if (stop != end) return DefaultLevels;
    if (error == std::errc::result_out_of_range) return MostLevels;
    if (error != std::errc() || value < 1) return DefaultLevels;
    return static_cast<int>(std::min<long long>(value, MostLevels));
}

void EditHistory::SetLevels(int levels) {
    // Lowering the levels drops the oldest entries, and going down to one level also drops every
    // redo.
    levels_ = std::clamp(levels, 1, MostLevels);
    while (undo_.size() > static_cast<std::size_t>(levels_)) DropOldest();
    if (SingleLevel()) redo_.clear();
}

void EditHistory::DropOldest() { undo_.pop_front(); }

void EditHistory::Record(UndoSnapshot before, EditChange change) {
    if (SingleLevel()) {
        // The one snapshot is replaced, whatever it held.
        undo_.clear();
    } else if (!undo_.empty() && undo_.back().state == before) {
        // The newest change changed nothing: the state before it is the
        // state now.
        current_ = undo_.back().id;
        undo_.pop_back();
    }
    redo_.clear();
    undo_.push_back({std::move(before), change, current_});
    current_ = nextId_++;
    while (undo_.size() > static_cast<std::size_t>(levels_)) DropOldest();
}

void EditHistory::Settle(const UndoSnapshot& now) {
    // A single level keeps its snapshot even when nothing changed.
    if (SingleLevel() || undo_.empty() || !(undo_.back().state == now)) return;
    current_ = undo_.back().id;
    undo_.pop_back();
}

void EditHistory::RenameNewest(EditChange change) {
    if (!undo_.empty()) undo_.back().change = change;
}

void EditHistory::ForgetNewest() {
    if (undo_.empty()) return;
    current_ = undo_.back().id;
    undo_.pop_back();
}

template <typename From, typename To>
std::optional<UndoSnapshot> EditHistory::Step(From& from, To& to, const UndoSnapshot& now) {
    // A state equal to the one shown would be put back without a trace.
    while (!from.empty() && from.back().state == now) {
        current_ = from.back().id;
        from.pop_back();
    }
    if (from.empty()) return std::nullopt;
    Entry entry = std::move(from.back());
    from.pop_back();
    // The shown state goes to the opposite stack under its own id, so stepping back restores the
    // same id.
    to.push_back({now, entry.change, current_});
    current_ = entry.id;
    return std::move(entry.state);
}

std::optional<UndoSnapshot> EditHistory::Undo(const UndoSnapshot& now) {
    if (SingleLevel()) {
        // The snapshot is used up; there is no redo.
        if (undo_.empty()) return std::nullopt;
        // With one level, undoing uses up the only snapshot.
        UndoSnapshot state = std::move(undo_.back().state);
        current_ = undo_.back().id;
        undo_.clear();
        return state;
    }
    return Step(undo_, redo_, now);
}

std::optional<UndoSnapshot> EditHistory::Redo(const UndoSnapshot& now) {
    if (SingleLevel()) return std::nullopt;
    std::optional<UndoSnapshot> state = Step(redo_, undo_, now);
    while (undo_.size() > static_cast<std::size_t>(levels_)) DropOldest();
    return state;
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
    // A fresh id means no earlier entry or saved mark can match the state now shown.
    current_ = nextId_++;
    saved_.reset();
}

void EditHistory::KeepNewestOnly() {
    while (undo_.size() > 1) DropOldest();
    redo_.clear();
}

void EditHistory::MarkSaved(const UndoSnapshot& now, const FileOptions& options) {
    saved_ = Saved{current_, now, options};
}

void EditHistory::NoteLeaving(const UndoSnapshot& now, const FileOptions& options, bool changed) {
    // Only a layout that is marked changed while still at its saved state needs checking.
    if (!AtSaved() || !changed) return;
    // Marked changed, yet what the file keeps is the same: the command that
    // is starting marked it first.
    if (options == saved_->options && SameFileContent(now, saved_->state)) return;
    saved_.reset();
}

void EditHistory::RenameFile(const std::string& fileName) {
    // Every kept state takes the new name, so a rename alone never makes a state differ from the
    // saved one.
    for (Entry& e : undo_) e.state.fileName = fileName;
    for (Entry& e : redo_) e.state.fileName = fileName;
    if (saved_) saved_->state.fileName = fileName;
}

namespace {

// A string's own buffer once it outgrows the space inside it.
std::size_t HeapBytes(const std::string& s) { return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0; }

// Counts the selected keys' buffer and the buffers of the file name and both font names.
std::size_t HeapBytes(const UndoSnapshot& s) {
    return s.selectedKeys.capacity() * sizeof(KeyIndex) + HeapBytes(s.fileName) + HeapBytes(s.letterFont.name) +
           HeapBytes(s.keyFont.name);
}

}  // namespace

std::size_t EditHistory::MemoryBytes() const {
    // redo_ is counted by capacity, so its loop adds only heap bytes. undo_ is counted entry by
    // entry.
    std::size_t bytes = sizeof(*this) + redo_.capacity() * sizeof(Entry);
    for (const Entry& e : undo_) bytes += sizeof(Entry) + HeapBytes(e.state);
    for (const Entry& e : redo_) bytes += HeapBytes(e.state);
    return bytes;
}

}  // namespace tpb
