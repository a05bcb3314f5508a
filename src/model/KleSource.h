// The steps of reading a web keyboard-layout editors' JSON layout, shared by
// its import and its export (which reads back what it writes):
// ReadKleSource turns the text into upright keys in key units, and
// MatchKleSlots gives each key a catalogue slot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/KleLayout.h"

namespace tpb::kle {

// Past these the file is not a keyboard: it would only exhaust memory or
// put keys beyond any window.
constexpr std::size_t MaxKeys = 2000;
constexpr double MaxUnits = 1000;

// One key of the file, upright, in key units.
struct SourceKey {
    std::string label;
    double left = 0, top = 0, width = 1, height = 1;
    bool widened = false;
};

struct Source {
    std::vector<SourceKey> keys;
    int rotated = 0;
    int secondRectangles = 0;
    int ignoredProperties = 0;
    int decorations = 0;
};

bool ReadKleSource(std::string_view text, Source& out, KleImportError& error);

struct Match {
    std::vector<KeyIndex> slots;  // one per key of the source; -1 for none
    int blankSpace = 0;
    int blankExtended = 0;
};

Match MatchKleSlots(const std::vector<SourceKey>& keys);

// A legend that names the slot and no other: its catalogue name where that
// is so ("Second Shift", "Keypad 7"), else one of its words ("!" for the 1
// key). Where no slot takes it from its own, it imports as that slot,
// whatever cluster the key stands in. The first Shift, Ctrl, Alt and
// Windows key have none: their names name the second ones too, but weaker.
std::string UniqueLabel(KeyIndex slot);

// The legends of a label, in order, without blank ones.
std::vector<std::string_view> Legends(std::string_view label);

}  // namespace tpb::kle
