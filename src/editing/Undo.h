// The one level of undo: what "Undo Last Change" puts back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/Selection.h"
#include "keycaps/KeyCheckBoxes.h"
#include "model/KeyGeometry.h"
#include "model/LayoutDocument.h"

namespace tpb {

// A key as the snapshot keeps it.
struct KeySnapshot {
    KeyGeometry geometry;
    Color backColor = 0;  // carries the selection and critical marks
    bool visible = false;
    std::int16_t tabIndex = 0;
    bool tabStop = false;
    bool operator==(const KeySnapshot&) const = default;
};

// The editable state of the layout just before the last undoable change. A
// plain value: copying it copies the whole state.
struct UndoSnapshot {
    std::array<KeySnapshot, KeyCount> keys{};
    float windowWidth = 0, windowHeight = 0;  // the layout window's outer size
    KeyFontSpec letterFont;                   // the font the letter keys carry
    KeyFontSpec keyFont;                      // KeyFont
    SizePreset defaultSize, switchSize, minimumSize;
    // The design size goes back with the window it belongs to.
    SizePreset designSize;
    std::int16_t tabCounter = 0;
    bool selectKeysMode = false;
    bool selectAllMode = false;
    bool templateLast = false;
    std::vector<KeyIndex> selectedKeys;
    KeyIndex referenceKey = -1;
    std::string fileName;
    bool operator==(const UndoSnapshot&) const = default;
};

// What the layout file keeps besides the snapshot's state: the on-screen
// keyboard's options and the key-cap set. Undo leaves them alone; a change
// to them is a change to the file all the same.
struct FileOptions {
    std::int16_t keyCapSize = 1;
    int autoDefault = 0, autoSwitch = 0, autoMinimum = 0;
    bool allowShrink = false, allowSmall = false, allowLarge = false;
    std::string keyCapSet;
    bool ignoreUserKeyCaps = false;
    bool operator==(const FileOptions&) const = default;
};

FileOptions TakeFileOptions(const LayoutDocument& doc);

// Copies the state that undo puts back.
UndoSnapshot TakeSnapshot(const LayoutDocument& doc, const GroupSelection& selection);

// Puts a snapshot back: the window's size, the letter keys' font, every key
// with its check box, the key font and the size presets, the tab order, the
// selection with its toggles and the template choice. The check boxes,
// toggles and template options change without running their clicks.
void RestoreSnapshot(const UndoSnapshot& snapshot, LayoutDocument& doc, GroupSelection& selection, KeyCheckBoxes& boxes,
                     SelectPage& page);

}  // namespace tpb
