// The text of a layout file (".cfg"), as plain values.
//
// This is only the conversion between the bytes of a layout file and the
// values its lines hold; applying them to the layout window (display modes,
// moving the window, scaling keys) is the business of the file commands.
//
// A layout file is 8-bit Windows-1252 text with CR LF line ends. Lines 1..5
// (version, font name, bold, italic, font size) are whole lines; every other
// line is a list of fields separated by ",". The program always writes
// version "3" (132 lines) and reads "3", "2", "1C" and "1B", which differ in
// the number of key lines and in whether the key-cap set line is read.
//
// Reading is strict about numbers and lenient about booleans:
// - A number field is a decimal number text (optional sign, digits, optional
//   fraction, optional exponent), optionally surrounded by spaces or tabs.
//   Anything else - an empty field, letters, "NaN", "inf", hex - is an error.
// - An integer field may carry a fraction; it is rounded to the nearest whole
//   number with halves going to the even neighbour, and must then lie inside
//   the field's range.
// - A boolean field never fails: "True" in any letter case, or a number other
//   than 0, is true; anything else is false. Surrounding blanks are ignored.
// - Every comma line must have exactly its number of fields.
// - Lengths (client, window, surface and key widths and heights) must not be
//   negative; every single-precision value must lie within +-10,000,000 twips.
//   Values larger than a screen are kept: the caller scales them.
// - A line longer than 4096 bytes, a NUL byte in a line that is read, or a
//   missing line is an error. Lines after the ones the version reads are not
//   looked at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/KeyGeometry.h"

namespace tpb {

// No layout file comes near this size; a larger file is not read at all.
constexpr std::size_t LayoutFileMaxBytes = 1 << 20;
// The longest line the reader accepts, without its line end.
constexpr std::size_t LayoutFileMaxLineLength = 4096;
// The largest magnitude of a single-precision value in a layout file, in twips.
constexpr float LayoutFileMaxLength = 10000000.0f;
// The largest keyboard size (minimum, switch, design); SwitchSize holds it
// while large key caps are not allowed.
constexpr std::int32_t LayoutFileMaxKeyboardSize = 178956970;
// The number of lines the program writes.
constexpr int LayoutFileLineCount = 132;
// The number of key lines the program writes.
constexpr int LayoutFileKeyLines = 118;

// One key line: rectangle relative to the surface, visibility, tab index.
struct FileKeyLine : KeyGeometry {
    bool visible = false;
    std::int16_t tabIndex = 0;  // 0..32767
    bool operator==(const FileKeyLine&) const = default;
};

struct LayoutFileData {
    std::string version = "3";  // "3", "2", "1C" or "1B"; written always as "3"
    std::string fontName;       // line 2, as UTF-8
    bool fontBold = false;      // line 3
    bool fontItalic = false;    // line 4
    std::int16_t fontSize = 0;  // line 5, 1..32767
    float clientWidth = 0, clientHeight = 0;                                 // line 6
    float windowLeft = 0, windowTop = 0, windowWidth = 0, windowHeight = 0;  // line 7
    float surfaceLeft = 0, surfaceTop = 0, surfaceWidth = 0, surfaceHeight = 0;  // line 8
    std::int32_t minimumWidth = 0, minimumHeight = 0;  // line 9, 0..LayoutFileMaxKeyboardSize
    std::int32_t switchWidth = 0, switchHeight = 0;    // line 10, likewise
    // The key lines in file order: 118, 110 or 81 of them by version.
    std::vector<FileKeyLine> keys;
    std::int32_t designWidth = 0, designHeight = 0;  // 0..LayoutFileMaxKeyboardSize
    // Options line. keyCapSize is any 16-bit value (the reader of the layout
    // replaces it); the three automatic flags are 0 or 1 (any number other
    // than 0 reads as 1, and writes as 1).
    std::int16_t keyCapSize = 1;
    int autoDefault = 0, autoMinimum = 0, autoSwitch = 0;
    bool allowShrink = false, allowSmall = false, allowLarge = false;
    // The key-cap set line (UTF-8). Written always; read only from version
    // "1C" files, cut at the first comma; hasKeyCapSet tells whether it was.
    std::string keyCapSet;
    bool hasKeyCapSet = false;
    bool operator==(const LayoutFileData&) const = default;
};

struct LayoutFileParse {
    bool ok = false;
    std::string error;    // says which line (and field) failed when !ok
    LayoutFileData data;  // meaningful only when ok
};

// Reads the bytes of a layout file as stored. Accepts CR LF, a lone LF and a
// lone CR as line ends. Never throws for any input; the work done is bounded
// by the lines the version reads.
LayoutFileParse ParseLayoutFile(std::string_view bytes);

// The key-cap set line (line 132) of a version "3" file as it stands, which
// the reader leaves unread: "" when the file has no such line.
std::string LayoutFileKeyCapSetLine(std::string_view bytes);

// Why a layout that reads fine still cannot be opened, or "" when it can:
// a layout always has a window to stand in, and keys cannot be scaled from
// an empty one.
std::string LayoutFileUnusable(const LayoutFileData& data);

// Writes version "3": 132 lines, each ending with CR LF, text converted to
// Windows-1252. data.version and hasKeyCapSet are not used. Missing key lines
// (fewer than 118 keys) are written as "0,0,0,0,False,0", extra keys are left
// out. CR, LF and NUL are dropped from the text fields and they are cut to
// LayoutFileMaxLineLength bytes, so that text can never break the lines.
// Numbers beyond the range the reader takes for their field are written at
// its nearest end (a key past LayoutFileMaxLength at that length), so that
// every file written reads back.
std::string FormatLayoutFile(const LayoutFileData& data);

// The text of a single-precision value: whole values without a decimal point,
// otherwise the shortest decimal text with at most 7 significant digits that
// reads back as the value, or the 7-digit rounding when no such text exists;
// "." as decimal point and never an exponent. NaN and infinities are written
// as "0", and so is -0.
std::string FormatSingle(float value);

// The number of key lines of a version: 118, 110 or 81; 0 for an unknown one.
int KeyLineCount(std::string_view version);

// Windows-1252 <-> UTF-8. Every byte 0x80..0xFF that Windows-1252 defines
// maps to its character; the five undefined bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters U+0081, U+008D, U+008F, U+0090 and
// U+009D and back, so any bytes survive a trip to UTF-8 and back unchanged.
// Characters that Windows-1252 cannot hold, and each invalid UTF-8 byte, are
// written as "?".
std::string Windows1252ToUtf8(std::string_view text);
std::string Utf8ToWindows1252(std::string_view text);

}  // namespace tpb
