/*
 * Checks that FormatLayoutFile and ParseLayoutFile agree on a fixed line format. The writer emits
 * CRLF lines, and the reader must give back what AsRead predicts, since a version 3 read keeps
 * only the key lines and drops the key-cap set. Fixtures from Sample and OlderFile are split with
 * Lines and rejoined with Join, and single lines are edited by index to probe the reader. Further
 * tests cover older versions' key-line counts, how numbers and booleans are read, FormatSingle's
 * digits, Windows-1252 conversion, rejected files and randomly mutated files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/LayoutFileText.h"
#include "support/LayoutFileSamples.h"

namespace tpb {
namespace {

using test::FirstLines;
using test::Join;
using test::Lines;
using test::OlderFile;
using test::Sample;
using test::WithLine;

// What a version "3" reading gives back of data: 118 keys, no key-cap set.
LayoutFileData AsRead(LayoutFileData d) {
    d.version = "3";
    // resize drops keys past the version 3 count or pads with default keys, which equal the
    // all-zero lines the writer pads with.
    d.keys.resize(LayoutFileKeyLines);
    // The writer still emits the set line, but a version 3 read skips it, so the expected data
    // must have it empty and flagged absent.
    d.keyCapSet.clear();
    d.hasKeyCapSet = false;
    return d;
}

// The whole-struct equality is backed by direct checks on the non-ASCII font name and a fractional
// key width.
TEST(LayoutFileText, WrittenFileReadsBackTheSameValues) {
    const LayoutFileData sample = Sample();
    const LayoutFileParse parse = ParseLayoutFile(FormatLayoutFile(sample));
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.data, AsRead(sample));
    EXPECT_EQ(parse.data.fontName, sample.fontName);
    EXPECT_EQ(parse.data.keys[3].width, 1234.5f);
}

TEST(LayoutFileText, WritesVersion3LinesInOrderWithCrLf) {
    const std::string text = FormatLayoutFile(Sample());
    const std::vector<std::string> lines = Lines(text);
    // 132 lines are 10 header lines (0 to 9), 118 key lines (10 to 127) and then the design size,
    // options, allow flags and key-cap set at 128 to 131.
    ASSERT_EQ(lines.size(), 132u);
    // Exactly 132 CR and 132 LF bytes, with every line free of both, means each line ends in one
    // CRLF and no bare CR or LF appears anywhere.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 132);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 132);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);

    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], "Arial Narrow, Caf\xE9 \x80");  // Windows-1252
    EXPECT_EQ(lines[2], "True");
    EXPECT_EQ(lines[3], "False");
    EXPECT_EQ(lines[4], "12");
    EXPECT_EQ(lines[5], "11880,4500.5");
    EXPECT_EQ(lines[6], "-15,300,12000,4905");
    EXPECT_EQ(lines[7], "0,0,11880,4500.5");
    EXPECT_EQ(lines[8], "6000,2400");
    EXPECT_EQ(lines[9], "178956970,178956970");
    EXPECT_EQ(lines[10], "0,0.5,450,465,False,0");          // key line 1
    EXPECT_EQ(lines[13], "315,0.5,1234.5,465,True,111");    // key line 4
    EXPECT_EQ(lines[17], "705,0.5,450,465,True,23");        // key line 8
    EXPECT_EQ(lines[127], "1285,3840.5,450,465,True,81");   // key line 118
    EXPECT_EQ(lines[128], "13500,5400");
    EXPECT_EQ(lines[129], "2,1,0,1");
    EXPECT_EQ(lines[130], "True,False,True");
    EXPECT_EQ(lines[131], "My Caps, big");
}

TEST(LayoutFileText, WriterPadsMissingKeysAndNormalisesFlags) {
    LayoutFileData d = Sample();
    d.keys.resize(110);
    d.autoMinimum = -4;
    const std::vector<std::string> lines = Lines(FormatLayoutFile(d));
    ASSERT_EQ(lines.size(), 132u);
    EXPECT_EQ(lines[120], "0,0,0,0,False,0");
    EXPECT_EQ(lines[127], "0,0,0,0,False,0");
    EXPECT_EQ(lines[129], "2,1,1,1");
}

TEST(LayoutFileText, TextFieldsCannotBreakTheLines) {
    LayoutFileData d = Sample();
    // CR, LF and NUL are dropped from text fields when written. If one got through, the font name
    // would split into extra lines, and every later line would be read as the wrong field.
    d.fontName = std::string("Ari\r\nal\rX\n") + '\0' + "Y";
    d.keyCapSet = "Set\r\n2";
    const std::string text = FormatLayoutFile(d);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 132u);
    EXPECT_EQ(lines[1], "ArialXY");
    EXPECT_EQ(lines[131], "Set2");
    const LayoutFileParse parse = ParseLayoutFile(text);
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.data.fontName, "ArialXY");
}

// The program holds values that no file it reads may hold (a key far past
// the window, scaled up once more to the default size): each is written at
// the nearest value the reader takes, and the file opens again.
TEST(LayoutFileText, NumbersOutsideWhatTheReaderTakesAreWrittenAtItsLimits) {
    // The value goes past LayoutFileMaxLength either way it is applied, so each float case must
    // land on a limit. The integer cases ignore it.
    const float huge = 2.5e8f;
    // Each case changes one field of a fresh sample and checks what the reader gets back. The
    // lambdas capture nothing, so they convert to these plain function pointers.
    struct Case {
        const char* name;
        void (*change)(LayoutFileData&, float);
        void (*expect)(const LayoutFileData&);
    } cases[] = {
        {"key left", [](LayoutFileData& d, float v) { d.keys[7].left = v; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.keys[7].left, LayoutFileMaxLength); }},
        {"key top", [](LayoutFileData& d, float v) { d.keys[7].top = -v; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.keys[7].top, -LayoutFileMaxLength); }},
        {"key width", [](LayoutFileData& d, float v) { d.keys[7].width = v; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.keys[7].width, LayoutFileMaxLength); }},
        {"negative key height", [](LayoutFileData& d, float v) { d.keys[7].height = -v; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.keys[7].height, 0.0f); }},
        {"window width", [](LayoutFileData& d, float v) { d.windowWidth = v; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.windowWidth, LayoutFileMaxLength); }},
        {"surface left", [](LayoutFileData& d, float v) { d.surfaceLeft = -v; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.surfaceLeft, -LayoutFileMaxLength); }},
        {"design width", [](LayoutFileData& d, float) { d.designWidth = LayoutFileMaxKeyboardSize + 1; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.designWidth, LayoutFileMaxKeyboardSize); }},
        {"negative minimum height", [](LayoutFileData& d, float) { d.minimumHeight = -15; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.minimumHeight, 0); }},
        {"font size 0", [](LayoutFileData& d, float) { d.fontSize = 0; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.fontSize, 1); }},
        {"negative tab index", [](LayoutFileData& d, float) { d.keys[7].tabIndex = -2; },
         [](const LayoutFileData& d) { EXPECT_EQ(d.keys[7].tabIndex, 0); }},
    };
    for (const Case& c : cases) {
        // Names the case in any failure, since every case shares the same asserts.
        SCOPED_TRACE(c.name);
        LayoutFileData d = Sample();
        c.change(d, huge);
        const LayoutFileParse parse = ParseLayoutFile(FormatLayoutFile(d));
        EXPECT_TRUE(parse.ok) << parse.error;
        // The expectations would be checked against empty data after a failed read, so they are
        // skipped and only the failure is reported.
        if (!parse.ok) continue;
        c.expect(parse.data);
        // The other values are written as they were.
        EXPECT_EQ(parse.data.keys[3], Sample().keys[3]);
    }
}

// Only version 1C reads the set line, keeping the text before its first comma and converting it
// from Windows-1252 to UTF-8. Versions 3, 2 and 1B leave the key-cap set absent whether or not the
// line is there.
TEST(LayoutFileText, ReadsOlderVersions) {
    struct Case {
        std::string version;
        bool withSetLine;
        std::string setLine;
        bool hasKeyCapSet;
        std::string keyCapSet;
    } cases[] = {
        {"3", true, "Old Caps,Other", false, ""},  // written, not read
        {"3", false, "", false, ""},
        {"2", true, "Old Caps,Other", false, ""},
        {"2", false, "", false, ""},
        {"1C", true, "Old Caps,Other", true, "Old Caps"},  // cut at the comma
        {"1C", true, "Caf\xE9 Caps", true, "Caf\xC3\xA9 Caps"},
        {"1C", true, ",rest", true, ""},
        {"1C", true, "", true, ""},
        {"1B", false, "", false, ""},
        {"1B", true, "ignored,after", false, ""},
    };
    const LayoutFileData sample = Sample();
    for (const Case& c : cases) {
        // KeyLineCount matches the version text exactly: 118, 110, 81 and 81 for the known
        // versions and 0 otherwise, so "1c" and "" give 0.
        const int keyLines = KeyLineCount(c.version);
        const LayoutFileParse parse = ParseLayoutFile(OlderFile(c.version, keyLines, c.withSetLine, c.setLine));
        ASSERT_TRUE(parse.ok) << c.version << " " << c.setLine << ": " << parse.error;
        const LayoutFileData& d = parse.data;
        EXPECT_EQ(d.version, c.version);
        ASSERT_EQ(d.keys.size(), static_cast<std::size_t>(keyLines));
        // An older file holds the sample's first keyLines keys, so each read key must equal the
        // sample key at the same index.
        EXPECT_TRUE(std::equal(d.keys.begin(), d.keys.end(), sample.keys.begin())) << c.version;
        EXPECT_EQ(d.designWidth, 13500) << c.version;
        EXPECT_EQ(d.keyCapSize, 2);
        EXPECT_TRUE(d.allowShrink && !d.allowSmall && d.allowLarge);
        EXPECT_EQ(d.hasKeyCapSet, c.hasKeyCapSet) << c.version << " " << c.setLine;
        EXPECT_EQ(d.keyCapSet, c.keyCapSet) << c.version << " " << c.setLine;
    }
    EXPECT_EQ(KeyLineCount("3"), 118);
    EXPECT_EQ(KeyLineCount("2"), 110);
    EXPECT_EQ(KeyLineCount("1C"), 81);
    EXPECT_EQ(KeyLineCount("1B"), 81);
    EXPECT_EQ(KeyLineCount("1c"), 0);
    EXPECT_EQ(KeyLineCount(""), 0);
}

TEST(LayoutFileText, AcceptsLfAndCrLineEnds) {
    const std::vector<std::string> lines = Lines(FormatLayoutFile(Sample()));
    const LayoutFileData expected = AsRead(Sample());
    std::string mixed;
    // Line i ends in LF, CR or CRLF by i mod 3, so all three ends sit next to each other, and this
    // text must read the same as the uniform ones.
    for (std::size_t i = 0; i < lines.size(); ++i) mixed += lines[i] + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r" : "\r\n");
    for (const std::string& text : {Join(lines, "\n"), Join(lines, "\r"), mixed}) {
        const LayoutFileParse parse = ParseLayoutFile(text);
        ASSERT_TRUE(parse.ok) << parse.error;
        EXPECT_EQ(parse.data, expected);
    }
    // The last line needs no line end.
    const std::string text = FormatLayoutFile(Sample());
    // Cuts the final CRLF from the written file.
    const LayoutFileParse parse = ParseLayoutFile(text.substr(0, text.size() - 2));
    ASSERT_TRUE(parse.ok) << parse.error;
    // "\n\r" is two line ends, so an empty line appears and shifts the rest.
    EXPECT_FALSE(ParseLayoutFile(Join(lines, "\n\r")).ok);
}

// A boolean reads as true for "True" in any letter case with surrounding whitespace, or for any
// text that parses as a nonzero number. Every other text, empty and malformed included, reads as
// false instead of failing the file.
TEST(LayoutFileText, BooleanFieldsNeverFail) {
    struct Case {
        std::string text;
        bool value;
    } cases[] = {
        {"True", true}, {"TRUE", true},   {"tRuE", true},   {" True\t", true}, {"1", true},
        {"-1", true},   {"0.5", true},    {"2e3", true},    {"+.1", true},     {"False", false},
        {"0", false},   {"0.000", false}, {"-0e9", false},  {"", false},       {"yes", false},
        {"Truee", false}, {"T rue", false}, {"1x", false},  {"\xFF", false},
    };
    for (const Case& c : cases) {
        // As a whole line (bold) and as a field (a key's visibility, shrink).
        std::vector<std::string> lines = Lines(FormatLayoutFile(Sample()));
        lines[2] = c.text;
        lines[10] = "0,0,450,465," + c.text + ",3";
        lines[130] = c.text + ",False,False";
        const LayoutFileParse parse = ParseLayoutFile(Join(lines));
        ASSERT_TRUE(parse.ok) << "'" << c.text << "': " << parse.error;
        EXPECT_EQ(parse.data.fontBold, c.value) << c.text;
        EXPECT_EQ(parse.data.keys[0].visible, c.value) << c.text;
        EXPECT_EQ(parse.data.allowShrink, c.value) << c.text;
    }
}

// Numbers may carry a sign, whitespace, digits on only one side of the point, and an exponent.
// Integer fields round half to even: 12.5 gives 12, 2401.5 gives 2402 and 2.5 gives 2. The flags 7
// and -0.6 (rounding to -1) become 1, while 0.4 rounds to 0.
TEST(LayoutFileText, ReadsNumberFormsAndRoundsIntegersHalfToEven) {
    std::vector<std::string> lines = Lines(FormatLayoutFile(Sample()));
    lines[4] = " 12.5 ";                          // font size
    lines[5] = "+5. , .5";                        // client size
    lines[6] = "-1.5e2,1E+1,\t12000\t,4905";      // window
    lines[8] = "6000.5,2401.5";                   // minimum size
    lines[10] = "0,0,450,465,True,2.5";           // tab index
    lines[128] = "178956970,0";                   // design size
    lines[129] = "-3,7,0.4,-0.6";                 // options
    const LayoutFileParse parse = ParseLayoutFile(Join(lines));
    ASSERT_TRUE(parse.ok) << parse.error;
    const LayoutFileData& d = parse.data;
    EXPECT_EQ(d.fontSize, 12);
    EXPECT_EQ(d.clientWidth, 5.0f);
    EXPECT_EQ(d.clientHeight, 0.5f);
    EXPECT_EQ(d.windowLeft, -150.0f);
    EXPECT_EQ(d.windowTop, 10.0f);
    EXPECT_EQ(d.windowWidth, 12000.0f);
    EXPECT_EQ(d.minimumWidth, 6000);
    EXPECT_EQ(d.minimumHeight, 2402);
    EXPECT_EQ(d.keys[0].tabIndex, 2);
    EXPECT_EQ(d.designWidth, 178956970);
    EXPECT_EQ(d.keyCapSize, -3);  // any 16-bit value; the caller replaces it
    EXPECT_EQ(d.autoDefault, 1);
    EXPECT_EQ(d.autoMinimum, 0);
    EXPECT_EQ(d.autoSwitch, 1);
}

// Text has at most seven significant digits and never an exponent, so 12345678 gives 12345680 and
// 1e20 is written out in full. 8388607.5 rounds up to 8388608. -0, NaN and infinity all give 0.
TEST(LayoutFileText, FormatSingle) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},           {-0.0f, "0"},          {105.0f, "105"},
        {-15.0f, "-15"},       {1234.5f, "1234.5"},   {0.1f, "0.1"},
        {0.5f, "0.5"},         {-0.25f, "-0.25"},     {1.0f / 3.0f, "0.3333333"},
        {12345678.0f, "12345680"}, {10000000.0f, "10000000"}, {16777216.0f, "16777220"},
        {1e20f, "100000000000000000000"}, {0.000125f, "0.000125"}, {1e-6f, "0.000001"},
        {4500.5f, "4500.5"},   {8388607.5f, "8388608"},   {123456.7f, "123456.7"},
        {9999999.0f, "9999999"}, {-1000000.0f, "-1000000"}, {-9999999.0f, "-9999999"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSingle(c.value), c.text) << c.value;
}

TEST(LayoutFileText, Windows1252) {
    const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC 5";  // "Café € 5"
    const std::string cp1252 = "Caf\xE9 \x80 5";
    EXPECT_EQ(Utf8ToWindows1252(utf8), cp1252);
    EXPECT_EQ(Windows1252ToUtf8(cp1252), utf8);

    // Every byte string survives a trip to UTF-8 and back, the five undefined
    // bytes included.
    std::string all;
    // Covers bytes 1 to 255. The undefined bytes map to the code point of the same number (0x81 to
    // U+0081), so every byte comes back unchanged.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(Windows1252ToUtf8("\x9F"), "\xC5\xB8");  // Ÿ

    // Characters without a Windows-1252 byte, and broken UTF-8, become "?".
    EXPECT_EQ(Utf8ToWindows1252("a\xC5\x82z"), "a?z");                    // ł
    EXPECT_EQ(Utf8ToWindows1252("\xE6\x97\xA5\xE6\x9C\xAC"), "??");       // two CJK letters
    EXPECT_EQ(Utf8ToWindows1252("a\xFF" "b\xC3"), "a?b?");               // invalid, cut short
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80!"), "?!");              // outside the BMP

    // Through a file.
    LayoutFileData d = Sample();
    // A name with characters outside ASCII must round-trip through the Windows-1252 file text back
    // to the same UTF-8.
    d.fontName = "\xC3\x89toile \xE2\x82\xAC";  // "Étoile €"
    const LayoutFileParse parse = ParseLayoutFile(FormatLayoutFile(d));
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.data.fontName, d.fontName);
}

TEST(LayoutFileText, RejectsMalformedFiles) {
    const std::string version3 = FormatLayoutFile(Sample());
    for (const test::MalformedLayoutFile& c : test::MalformedLayoutFiles()) {
        // Each malformed sample must fail with an error that starts with the expected prefix.
        const LayoutFileParse parse = ParseLayoutFile(c.text);
        EXPECT_FALSE(parse.ok) << c.name;
        EXPECT_FALSE(parse.error.empty()) << c.name;
        EXPECT_EQ(parse.error.substr(0, c.error.size()), c.error) << c.name;
        // On failure the data must equal a value-initialised LayoutFileData, so no partly read
        // values reach the caller.
        EXPECT_EQ(parse.data, LayoutFileData{}) << c.name;
    }
    // The fixture itself is fine.
    ASSERT_TRUE(ParseLayoutFile(version3).ok);
}

// Mutates valid files at random (fixed seed): whatever comes out, reading
// returns, and a file that reads back fine writes and reads again to the
// same values.
TEST(LayoutFileText, SurvivesMutatedFiles) {
    // Mutations start from three valid files: version 3, version 1C with a set line, and version 2
    // without one.
    const std::vector<std::string> bases = {FormatLayoutFile(Sample()), OlderFile("1C", 81, true),
                                            OlderFile("2", 110, false)};
    // A fixed seed makes every round, and any failure, repeat exactly.
    std::mt19937 random(20240611);
    // Gives a value from 0 to n - 1, so n must be nonzero.
    auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int accepted = 0;
    int rejected = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = bases[below(bases.size())];
        switch (below(4)) {
        case 0:  // byte flips
            for (std::size_t flips = 1 + below(3); flips > 0; --flips)
                text[below(text.size())] = static_cast<char>(random() & 0xFF);
            break;
        case 1:  // truncation
            // Keeps a shorter prefix, possibly empty.
            text.resize(below(text.size()));
            break;
        case 2: {  // a duplicated or dropped line
            std::vector<std::string> lines = Lines(text);
            const std::size_t at = below(lines.size());
            if (random() % 2) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
            else lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            text = Join(lines);
            break;
        }
        default:  // a digit or sign typed into a number
            // Leaves the first ten bytes alone and puts a number character somewhere after them.
            text[10 + below(text.size() - 10)] = "0123456789-.e,"[below(14)];
            break;
        }
        const LayoutFileParse parse = ParseLayoutFile(text);
        if (!parse.ok) {
            EXPECT_FALSE(parse.error.empty());
            ++rejected;
            continue;
        }
        ++accepted;
        // Whatever the reader accepts must be writable and read back to the same values, so the
        // writer can express every file the reader takes.
        const LayoutFileParse again = ParseLayoutFile(FormatLayoutFile(parse.data));
        ASSERT_TRUE(again.ok) << again.error;
        ASSERT_EQ(again.data, AsRead(parse.data)) << "round " << round;
    }
    // Both counts must pass 100, so that the mutations drive both the accepting and the rejecting
    // path.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(rejected, 100);
}

}  // namespace
}  // namespace tpb
