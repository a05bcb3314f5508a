// Exchange with the JSON layouts of the web keyboard-layout editors.
//
// Such a layout is an array of rows, optionally led by an object of
// metadata. A row holds key labels (strings) and objects whose properties
// apply to the next key: x and y move the cursor (in key units) before it,
// w and h give its size. The cursor starts each row at x = 0, one unit below
// the row before. Labels may hold several legends separated by "\n".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/KeyCatalogue.h"
#include "model/KeyGeometry.h"

namespace tpb {

class LayoutDocument;

// The size of one key unit in twips unless the user chooses another.
constexpr double DefaultKleUnitTwips = 600;

struct KleImportedKey {
    KeyIndex slot = -1;
    KeyGeometry rect;  // in twips, relative to the layout surface
};

struct KleImport {
    std::vector<KleImportedKey> keys;
    // The first legend of every key that found no free slot, in file order.
    std::vector<std::string> unmatched;
    // Rotation, colour and profile properties, which the program cannot show.
    int ignoredProperties = 0;
};

struct KleImportError {
    int line = 0;  // 0 when the fault is not in the JSON syntax
    int column = 0;
    std::string reason;
};

// Reads a layout. On failure returns false, fills `error` and leaves `out`
// empty. Positions are rounded to whole twips.
bool ImportKle(std::string_view text, double unitTwips, KleImport& out, KleImportError& error);

// The slots a label may stand for, best first ("Shift": the first and the
// second Shift). Empty when no slot answers to it. Case does not matter.
std::vector<KeyIndex> KleSlotsForLabel(std::string_view label);

// The label that export gives a slot: its caption when that label leads back
// to this slot, else its catalogue name.
std::string KleLabelForSlot(KeyIndex slot, const std::string& caption);

// Every visible key in tab order (the Buffer display box, which goes with
// the Buffer key, is no key of its own), with its position and size in key units
// (to 1/1000 of a unit) and its label.
std::string ExportKle(const LayoutDocument& doc, double unitTwips);

}  // namespace tpb
