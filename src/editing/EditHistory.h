// The editing history behind "Undo Last Change" and "Redo Last Change".
//
// Every undoable command records the state just before it changes anything.
// Undo puts the newest recorded state back and keeps the state it replaces
// for Redo; Redo does the opposite. A new change forgets what could be
// redone. With one level the history is the single snapshot of old: a new
// change replaces it, Undo uses it up, and nothing can be redone.
//
// Every state the layout passes through carries a number, so that the
// history knows which one matches the file last saved or opened: undoing or
// redoing back to that state makes the layout unchanged again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editing/Undo.h"

namespace tpb {

// What a recorded change did, for the captions of the commands that take
// it back or do it again.
enum class EditChange {
    Unnamed,
    MoveKey,
    ResizeKey,
    SelectKey,
    AddKey,
    RemoveKey,
    ChangeSelection,
    ChangeTemplate,
    // The group tools.
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    AdjustHeight,
    AdjustWidth,
    AdjustBoth,
    CompressColumnLeft,
    CompressColumnRight,
    CompressRowTop,
    CompressRowBottom,
    ExpandColumnLeft,
    ExpandColumnRight,
    ExpandRowTop,
    ExpandRowBottom,
    ExpandMethod,
    CancelAllChanges,
    // The sizing commands.
    DesignSize,
    DefaultSize,
    SwitchSize,
    MinimumSize,
    ChangeFont,
};

// The change each button of a row makes, by the button's index. A row is
// its own table, so that a change added to the list above moves no button's
// name.
using ChangeRow4 = std::array<EditChange, 4>;
// Align Edges and Compress Spacing and Expand Keys: by edge, left, right,
// top, bottom.
inline constexpr ChangeRow4 AlignChanges{EditChange::AlignLeft, EditChange::AlignRight, EditChange::AlignTop,
                                         EditChange::AlignBottom};
inline constexpr ChangeRow4 CompressChanges{EditChange::CompressColumnLeft, EditChange::CompressColumnRight,
                                            EditChange::CompressRowTop, EditChange::CompressRowBottom};
inline constexpr ChangeRow4 ExpandChanges{EditChange::ExpandColumnLeft, EditChange::ExpandColumnRight,
                                          EditChange::ExpandRowTop, EditChange::ExpandRowBottom};
// Adjust Size: height, width, both.
inline constexpr std::array<EditChange, 3> AdjustChanges{EditChange::AdjustHeight, EditChange::AdjustWidth,
                                                         EditChange::AdjustBoth};
// The manual sizing commands: design, default, switch, minimum size.
inline constexpr ChangeRow4 SizingChanges{EditChange::DesignSize, EditChange::DefaultSize, EditChange::SwitchSize,
                                          EditChange::MinimumSize};

// The change of a row's index'th button; Unnamed for an index the row does
// not have.
template <std::size_t N>
constexpr EditChange ButtonChange(const std::array<EditChange, N>& row, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? row[static_cast<std::size_t>(index)]
                                                              : EditChange::Unnamed;
}

// The parts of a state that a layout file keeps: the keys' geometry,
// visibility and tab order, the window, the fonts, the sizes and the file's
// name. Selection marks and toggles are not written.
bool SameFileContent(const UndoSnapshot& a, const UndoSnapshot& b);

class EditHistory {
public:
    static constexpr int DefaultLevels = 100;
    // More levels than anyone undoes by hand; it bounds the memory to some
    // tens of megabytes whatever the setting says.
    static constexpr int MostLevels = 10000;
    // The number of levels a setting's text asks for: a whole number from 1
    // up (blanks around it allowed), at most MostLevels; anything else gives
    // the default.
    static int LevelsFromSetting(const std::string& text);

    explicit EditHistory(int levels = DefaultLevels) { SetLevels(levels); }

    int Levels() const { return levels_; }
    bool SingleLevel() const { return levels_ == 1; }
    // Changes the limit; the oldest changes beyond it are forgotten, and a
    // single level can redo nothing.
    void SetLevels(int levels);

    // A change begins; `before` is the layout as it is now. The newest
    // change is forgotten first when it changed nothing.
    void Record(UndoSnapshot before, EditChange change);
    // A change has ended with the layout as `now`: when it changed nothing,
    // it is forgotten, so that every Undo visibly undoes something.
    void Settle(const UndoSnapshot& now);
    // Gives the newest change a better name once it is known.
    void RenameNewest(EditChange change);
    // Forgets the newest change: the layout is back in the state before it
    // (a press that only selected a key, which is no change of the layout).
    void ForgetNewest();
    // The number of the state the layout is in: a recorded change, Undo and
    // Redo each give it another.
    std::uint64_t CurrentState() const { return current_; }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    EditChange NextUndo() const { return undo_.empty() ? EditChange::Unnamed : undo_.back().change; }
    EditChange NextRedo() const { return redo_.empty() ? EditChange::Unnamed : redo_.back().change; }
    // The state of the newest change; the one to put back for Undo.
    const UndoSnapshot* NewestState() const { return undo_.empty() ? nullptr : &undo_.back().state; }

    // The state to put back for Undo, the layout being `now`; none when
    // there is nothing to undo. `now` is kept for Redo.
    std::optional<UndoSnapshot> Undo(const UndoSnapshot& now);
    // The same for Redo; `now` is kept for Undo.
    std::optional<UndoSnapshot> Redo(const UndoSnapshot& now);

    // A new or another layout: nothing to undo or redo.
    void Clear();
    // Keeps only the newest change, with nothing to redo.
    void KeepNewestOnly();

    // The layout as it is now matches its file: `now` is that state, with
    // the file's options.
    void MarkSaved(const UndoSnapshot& now, const FileOptions& options);
    // The state the layout is in is the one that matches its file.
    bool AtSaved() const { return saved_ && saved_->id == current_; }
    // The layout is about to leave its state (a change is recorded, or a
    // state is put back), and is `now` with `options`, `changed` telling
    // whether anything has marked it changed: a change the history did not
    // record, made to the saved state, means no state matches the file any
    // more.
    void NoteLeaving(const UndoSnapshot& now, const FileOptions& options, bool changed);
    // The layout was saved under another name: every state takes it, so
    // that going back never points the layout at an older file.
    void RenameFile(const std::string& fileName);

    std::size_t UndoCount() const { return undo_.size(); }
    // The memory the history holds, its entries' own and what they point to.
    std::size_t MemoryBytes() const;

private:
    struct Entry {
        UndoSnapshot state;
        EditChange change = EditChange::Unnamed;
        std::uint64_t id = 0;  // the number of the state
    };
    struct Saved {
        std::uint64_t id = 0;
        UndoSnapshot state;
        FileOptions options;
    };

    void DropOldest();
    // Moves `from`'s newest entry to `to`, keeping `now` there instead:
    // the step Undo and Redo share.
    template <typename From, typename To>
    std::optional<UndoSnapshot> Step(From& from, To& to, const UndoSnapshot& now);

    int levels_ = DefaultLevels;
    std::deque<Entry> undo_;
    std::vector<Entry> redo_;
    std::uint64_t current_ = 0;  // the number of the state the layout is in
    std::uint64_t nextId_ = 1;
    std::optional<Saved> saved_;
};

}  // namespace tpb
