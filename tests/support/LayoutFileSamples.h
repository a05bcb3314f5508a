// Layout file texts for tests: a sample with a value of every kind, the
// same in older versions or with a line changed, and malformed files with
// the reader's reason for each.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "model/LayoutFileText.h"

namespace tpb::test {

// A layout with a value of every kind: commas and non-ASCII letters in the
// texts, fractions, negative positions, hidden keys, the largest sizes.
inline LayoutFileData Sample() {
    // Fills every field by hand so that each value kind the format knows appears at least once;
    // tests compare what the reader returns against this.
    LayoutFileData d;
    d.version = "3";
    // The escapes are the UTF-8 bytes, so the text stays the same whatever encoding the source
    // file is read in.
    d.fontName = "Arial Narrow, Caf\xC3\xA9 \xE2\x82\xAC";  // "..., Café €"
    d.fontBold = true;
    d.fontItalic = false;
    d.fontSize = 12;
    d.clientWidth = 11880;
    d.clientHeight = 4500.5f;
    // The window's left edge is the negative position in the sample.
    d.windowLeft = -15;
    d.windowTop = 300;
    d.windowWidth = 12000;
    d.windowHeight = 4905;
    d.surfaceLeft = 0;
    d.surfaceTop = 0;
    d.surfaceWidth = 11880;
    d.surfaceHeight = 4500.5f;
    d.minimumWidth = 6000;
    d.minimumHeight = 2400;
    d.switchWidth = LayoutFileMaxKeyboardSize;
    d.switchHeight = LayoutFileMaxKeyboardSize;
    // Each key differs from its neighbours. Key i sits at i*105 mod 11000 across and drops 480
    // every 14 keys, with a half twip added. Key 3 alone has a fractional width, every fifth key
    // from key 0 is hidden, and the tab index (i*37) mod 118 stays in 0..117. For example, key 5
    // gets tab index 185 mod 118 = 67 and is hidden.
    for (int i = 0; i < LayoutFileKeyLines; ++i) {
        FileKeyLine key;
        // Key 7 is shifted 30 to the left, to 735 - 30 = 705.
        key.left = static_cast<float>(i * 105 % 11000) - (i == 7 ? 30 : 0);
        key.top = static_cast<float>(i / 14 * 480) + 0.5f;
        key.width = i == 3 ? 1234.5f : 450;
        key.height = 465;
        key.visible = i % 5 != 0;
        key.tabIndex = static_cast<std::int16_t>((i * 37) % 118);
        d.keys.push_back(key);
    }
    d.designWidth = 13500;
    d.designHeight = 5400;
    d.keyCapSize = 2;
    d.autoDefault = 1;
    d.autoMinimum = 0;
    d.autoSwitch = 1;
    d.allowShrink = true;
    d.allowSmall = false;
    d.allowLarge = true;
    d.keyCapSet = "My Caps, big";
    d.hasKeyCapSet = false;
    return d;
}

// The lines of a text written with CR LF, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    // Splits only on CR LF, so a lone LF stays inside its line. A text ending in CR LF yields no
    // empty last line, because the loop stops when start reaches the size, and an empty text
    // yields no lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Puts `end` after every line, the last one too, so Join(Lines(t)) gives back t for a text that
// ends in CR LF.
inline std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// A version "3" file written as an older version: its first keyLines key
// lines, then design size, options, on-screen keyboard options and, if
// wanted, a set line.
inline std::string AsOlderVersion(const std::string& v3Text, const std::string& version, int keyLines,
                                  bool withSetLine, const std::string& setLine = "Old Caps,Other") {
    const std::vector<std::string> v3 = Lines(v3Text);
    // The version line is replaced; everything else comes from the version "3" text.
    std::vector<std::string> lines{version};
    // Takes the nine lines after the version and then keyLines key lines. For example, keyLines 81
    // gives 1 + 9 + 81 = 91 lines.
    lines.insert(lines.end(), v3.begin() + 1, v3.begin() + 10 + keyLines);
    lines.insert(lines.end(), v3.begin() + 128, v3.begin() + 131);
    if (withSetLine) lines.push_back(setLine);
    return Join(lines);
}

// The sample written in an older version.
inline std::string OlderFile(const std::string& version, int keyLines, bool withSetLine,
                             const std::string& setLine = "Old Caps,Other") {
    // Formats the sample anew on each call, so changes to the writer reach every older-version
    // text.
    return AsOlderVersion(FormatLayoutFile(Sample()), version, keyLines, withSetLine, setLine);
}

// The sample file with line `number` (from 1) replaced.
inline std::string WithLine(int number, const std::string& text) {
    // `number` must lie between 1 and the sample's line count, since the index is not checked.
    std::vector<std::string> lines = Lines(FormatLayoutFile(Sample()));
    lines[static_cast<std::size_t>(number - 1)] = text;
    return Join(lines);
}

// The sample file cut after line `count`.
inline std::string FirstLines(int count) {
    std::vector<std::string> lines = Lines(FormatLayoutFile(Sample()));
    // With `count` at most the line count this cuts the file. A larger count would pad it with
    // empty lines instead.
    lines.resize(static_cast<std::size_t>(count));
    return Join(lines);
}

// One malformed file: a name that identifies the case, the text to read, and the expected reason.
struct MalformedLayoutFile {
    const char* name;
    std::string text;
    std::string error;  // the reader's reason, or its start
};

inline std::vector<MalformedLayoutFile> MalformedLayoutFiles() {
    // A fixed seed gives the same 4096 random bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(random() & 0xFF);

    return {
        {"empty", "", "line 1: missing"},
        {"only a line end", "\r\n", "line 1: unknown version"},
        {"version with a blank", WithLine(1, "3 "), "line 1: unknown version"},
        {"version 03", WithLine(1, "03"), "line 1: unknown version"},
        {"version in lower case", WithLine(1, "1c"), "line 1: unknown version"},
        {"unknown version", WithLine(1, "4"), "line 1: unknown version"},
        {"cut after line 1", FirstLines(1), "line 2: missing"},
        {"cut after line 4", FirstLines(4), "line 5: missing"},
        {"cut after line 10", FirstLines(10), "line 11: missing"},
        {"cut inside the keys", FirstLines(70), "line 71: missing"},
        {"cut after the keys", FirstLines(128), "line 129: missing"},
        {"cut after line 130", FirstLines(130), "line 131: missing"},
        {"1C without its set line", OlderFile("1C", 81, false), "line 95: missing"},
        {"2 with the key lines of 1C", OlderFile("2", 81, true), "line 92: expected 6 fields, found 2"},
        {"letter in a number", WithLine(6, "11880,45x0"), "line 6, field 2: not a number"},
        {"NaN", WithLine(11, "0,0,NaN,465,True,0"), "line 11, field 3: not a number"},
        {"inf", WithLine(7, "inf,300,12000,4905"), "line 7, field 1: not a number"},
        {"hex", WithLine(8, "0x10,0,11880,4500"), "line 8, field 1: not a number"},
        {"empty field", WithLine(6, "11880,"), "line 6, field 2: not a number"},
        {"blank field", WithLine(9, " ,2400"), "line 9, field 1: not a number"},
        {"sign only", WithLine(9, "-,2400"), "line 9, field 1: not a number"},
        {"exponent without digits", WithLine(6, "1e,4500"), "line 6, field 1: not a number"},
        {"two points", WithLine(6, "1.2.3,4500"), "line 6, field 1: not a number"},
        {"1e400", WithLine(7, "1e400,300,12000,4905"), "line 7, field 1: number out of range"},
        {"1e400 in an integer", WithLine(129, "1e400,5400"), "line 129, field 1: number out of range"},
        {"too small to hold", WithLine(6, "1e-50,4500"), "line 6, field 1: number out of range"},
        {"negative client width", WithLine(6, "-1,4500"), "line 6, field 1: negative length"},
        {"negative key width", WithLine(11, "0,0,-450,465,True,0"), "line 11, field 3: negative length"},
        {"negative surface height", WithLine(8, "0,0,11880,-0.5"), "line 8, field 4: negative length"},
        {"huge window width", WithLine(7, "0,0,20000000,4905"), "line 7, field 3: number out of range"},
        {"huge key left", WithLine(20, "-10000001,0,450,465,True,0"), "line 20, field 1: number out of range"},
        {"font size 0", WithLine(5, "0"), "line 5: number out of range"},
        {"font size too large", WithLine(5, "32768"), "line 5: number out of range"},
        {"font size not a number", WithLine(5, "12pt"), "line 5: not a number"},
        {"tab index -1", WithLine(11, "0,0,450,465,True,-1"), "line 11, field 6: number out of range"},
        {"tab index 32768", WithLine(11, "0,0,450,465,True,32768"), "line 11, field 6: number out of range"},
        {"switch size too large", WithLine(10, "178956971,0"), "line 10, field 1: number out of range"},
        {"negative design size", WithLine(129, "-1,5400"), "line 129, field 1: number out of range"},
        {"key-cap size outside 16 bits", WithLine(130, "40000,1,0,1"), "line 130, field 1: number out of range"},
        {"flag outside 32 bits", WithLine(130, "1,3e9,0,1"), "line 130, field 2: number out of range"},
        {"too few fields", WithLine(7, "0,0,12000"), "line 7: expected 4 fields, found 3"},
        {"too few key fields", WithLine(11, "0,0,450,465,True"), "line 11: expected 6 fields, found 5"},
        {"too many fields", WithLine(6, "11880,4500,1"), "line 6: expected 2 fields, found 3"},
        {"too many key fields", WithLine(11, "0,0,450,465,True,0,5"), "line 11: expected 6 fields, found 7"},
        {"trailing comma", WithLine(131, "True,True,True,"), "line 131: expected 3 fields, found 4"},
        {"1 MB line", WithLine(2, std::string(1 << 20, 'A')), "line 2: longer than 4096 bytes"},
        {"1 MB without line ends", std::string(1 << 20, '3'), "line 1: longer than 4096 bytes"},
        {"NUL byte in the font name", WithLine(2, std::string("Ar\0ial", 6)), "line 2: contains a NUL byte"},
        {"NUL byte in a number", WithLine(6, std::string("118") + '\0' + "80,4500"), "line 6: contains a NUL byte"},
        {"random binary", binary, "line 1:"},
        {"binary after the version", "3\r\n" + binary, "line 2:"},
    };
}

}  // namespace tpb::test
