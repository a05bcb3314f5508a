// Exchange with the JSON layouts of the web keyboard-layout editors.
//
// Such a layout is a list of rows, optionally led by an object of metadata;
// the editors' "raw data" leaves out the brackets around the list and the
// quotes around property names. A row holds key labels (strings) and
// objects whose properties apply to the next key: x and y move the cursor
// (in key units) before it, w and h give its size, r turns it about the
// point rx, ry (which also puts the cursor back at that point). The cursor
// starts each row at the turning point's x, one unit below the row before.
// A label holds the key's legends separated by "\n", the top one (the
// shifted character) before the bottom one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/KeyCatalogue.h"
#include "model/KeyGeometry.h"
#include "model/ReaderReason.h"

namespace tpb {

class LayoutDocument;

// The size of one key unit in twips unless the user chooses another.
constexpr double DefaultKleUnitTwips = 600;
// The smallest width and height of a key, in key units: the editors' own
// smallest step. A thinner key is widened to it, on import and on export.
constexpr double KleSmallestKeyUnits = 0.25;
// Files of the format are never larger than this.
constexpr std::size_t KleMaxBytes = 4 * 1024 * 1024;

struct KleImportedKey {
    KeyIndex slot = -1;
    KeyGeometry rect;  // in twips, relative to the layout surface
    bool operator==(const KleImportedKey&) const = default;
};

struct KleImport {
    // The keys that found a slot, in the order of the file.
    std::vector<KleImportedKey> keys;
    // The legends of every key that found no slot, joined by blanks, in
    // file order; "" for a blank key when no extended key was left.
    std::vector<std::string> unmatched;
    // Keys without a legend: the wide one of the bottom row that became the
    // space bar (0 or 1), and those placed on extended keys.
    int blankSpace = 0;
    int blankExtended = 0;
    // Turned keys, set upright at their turned centres.
    int rotated = 0;
    // Keys of two rectangles (an ISO Enter, a stepped Caps Lock), of which
    // the main one is kept.
    int secondRectangles = 0;
    // Keys thinner or lower than the smallest key, widened to it.
    int widened = 0;
    // Colour and profile properties, which the designer does not show.
    int ignoredProperties = 0;
    // Decorations (the editors' decals), which are no keys.
    int decorations = 0;
};

struct KleImportError {
    int line = 0;  // 0 when the fault is not in the JSON syntax
    int column = 0;
    ReaderReason reason;
};

// Reads a layout. On failure returns false, fills `error` and leaves `out`
// empty. Positions are rounded to whole twips.
bool ImportKle(std::string_view text, double unitTwips, KleImport& out, KleImportError& error);

// The slots a legend may stand for, best first ("Shift": the first and the
// second Shift). Empty when no slot answers to it. Case does not matter.
std::vector<KeyIndex> KleSlotsForLabel(std::string_view legend);

// The legends a keyboard prints on a slot's key, as the editors write them
// ("~\n`", "*", "Shift"); "" for the blank extended keys.
std::string KlePrintedLegend(KeyIndex slot);

// Every visible key in tab order (the Buffer display box, which goes with
// the Buffer key, is no key of its own), with its position and size in key
// units from the layout's top left key edge, and its printed legends, or its
// catalogue name where those would import as another key. Keys thinner than
// the smallest key are written at that size. Import reads it back as the
// same keys.
std::string ExportKle(const LayoutDocument& doc, double unitTwips);

}  // namespace tpb
