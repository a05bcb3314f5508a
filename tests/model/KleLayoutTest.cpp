#include "model/KleLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/LayoutDocument.h"

namespace tpb {
namespace {

constexpr double Unit = DefaultKleUnitTwips;

KleImport MustImport(const std::string& text, double unit = Unit) {
    KleImport result;
    KleImportError error;
    EXPECT_TRUE(ImportKle(text, unit, result, error)) << error.reason.English();
    return result;
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(TPB_TEST_DATA) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

std::vector<KeyIndex> Slots(const KleImport& import) {
    std::vector<KeyIndex> slots;
    for (const KleImportedKey& k : import.keys) slots.push_back(k.slot);
    return slots;
}

// The export of a layout made of the imported keys in their order.
std::string ExportOf(const KleImport& import) {
    LayoutDocument doc;
    int tab = 0;
    for (const KleImportedKey& k : import.keys) {
        doc.keys[k.slot].SetVisible(true);
        doc.keys[k.slot].SetTabIndex(tab++);
        k.rect.ApplyTo(doc.keys[k.slot]);
    }
    return ExportKle(doc, Unit);
}

// The letters' slots, "QWE" -> 30, 36, 18.
std::vector<KeyIndex> Letters(const char* letters) {
    std::vector<KeyIndex> out;
    for (const char* c = letters; *c != '\0'; ++c) out.push_back(FirstLetterKey + (*c - 'A'));
    return out;
}

template <typename... Parts>
std::vector<KeyIndex> Join(const Parts&... parts) {
    std::vector<KeyIndex> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}
using Keys = std::vector<KeyIndex>;

// --- import -------------------------------------------------------------------

struct ImportCase {
    const char* name;
    const char* json;
    std::vector<std::pair<KeyIndex, KeyGeometry>> keys;
    std::vector<std::string> unmatched = {};
};

void ExpectImport(const ImportCase& c) {
    SCOPED_TRACE(c.name);
    const KleImport result = MustImport(c.json);
    ASSERT_EQ(result.keys.size(), c.keys.size());
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        EXPECT_EQ(result.keys[i].slot, c.keys[i].first) << i;
        EXPECT_EQ(result.keys[i].rect, c.keys[i].second) << i;
    }
    EXPECT_EQ(result.unmatched, c.unmatched);
}

TEST(KleLayout, ImportReadsRowsOffsetsSizesAndLabels) {
    const std::vector<ImportCase> cases = {
        {"rows step down one unit",
         R"([["Q","W"],["A"]])",
         {{30, {0, 0, 600, 600}}, {36, {600, 0, 600, 600}}, {14, {0, 600, 600, 600}}}},
        {"metadata first is skipped", R"([{"name":"x"},["Esc"]])", {{50, {0, 0, 600, 600}}}},
        {"x and y offsets add up",
         R"([[{"x":1},"A",{"x":0.5,"y":0.25},"B"],["C"]])",
         {{14, {600, 0, 600, 600}}, {15, {1500, 150, 600, 600}}, {16, {0, 750, 600, 600}}}},
        {"a y offset on a later row moves it and the rows below",
         R"([["A"],[{"y":0.5},"B"],["C"]])",
         {{14, {0, 0, 600, 600}}, {15, {0, 900, 600, 600}}, {16, {0, 1500, 600, 600}}}},
        {"w and h hold for the next key only",
         R"([[{"w":2,"h":2},"Enter","Tab"]])",
         {{49, {0, 0, 1200, 1200}}, {52, {1200, 0, 600, 600}}}},
        {"case does not matter",
         R"([["caps lock","CTRL","f12"]])",
         {{108, {0, 0, 600, 600}}, {54, {600, 0, 600, 600}}, {67, {1200, 0, 600, 600}}}},
        {"a second Shift takes the next slot",
         R"([["Shift","Shift","Shift"]])",
         {{53, {0, 0, 600, 600}}, {80, {600, 0, 600, 600}}},
         {"Shift"}},
        {"unknown labels are reported with all their legends",
         R"([["Fn","A","\u00a7\n\u00b0"]])",
         {{14, {600, 0, 600, 600}}},
         {"Fn", "\u00a7 \u00b0"}},
        {"keys left of the edge move in",
         R"([[{"x":-0.5},"A","B"]])",
         {{14, {0, 0, 600, 600}}, {15, {600, 0, 600, 600}}}},
        // The editors' raw data: bare rows, names without quotes, a
        // byte-order mark; the properties object leading the first bare row
        // belongs to its first key.
        {"raw data",
         "[\"Esc\",{x:1},\"F1\"],\n[{w:2},\"A\"]",
         {{50, {0, 0, 600, 600}}, {56, {1200, 0, 600, 600}}, {14, {0, 600, 1200, 600}}}},
        {"raw data led by its metadata", "{name:\"x\"},\n[\"Esc\"]", {{50, {0, 0, 600, 600}}}},
        {"one bare row", R"([{"x":1},"A","B"])", {{14, {600, 0, 600, 600}}, {15, {1200, 0, 600, 600}}}},
        {"an empty first bare row", R"([],["A"])", {{14, {0, 600, 600, 600}}}},
        {"byte-order mark", "\xEF\xBB\xBF[[\"A\"]]", {{14, {0, 0, 600, 600}}}},
        // Thinner than a quarter of a key: widened to it.
        {"degenerate width", R"([[{"w":0.0025},"A","B"]])", {{14, {0, 0, 150, 600}}, {15, {2, 0, 600, 600}}}},
        {"a decal is no key", R"([[{"d":true,"w":3},"logo","A"]])", {{14, {1800, 0, 600, 600}}}},
    };
    for (const ImportCase& c : cases) ExpectImport(c);
}

TEST(KleLayout, ImportCountsWhatTheDesignerCannotShowAsItIs) {
    struct Case {
        const char* json;
        int rotated, second, widened, ignored, decorations;
    };
    const Case cases[] = {
        {R"([[{"r":15,"rx":1,"c":"#fff","t":"#000","p":"DSA","a":4,"f":3},"A"]])", 1, 0, 0, 3, 0},
        {R"([[{"r":360},"A",{"r":0},"B"]])", 0, 0, 0, 0, 0},
        {R"([[{"w":1.25,"h":2,"w2":1.5,"h2":1,"x2":-0.25},"Enter",{"w2":1},"A","B"]])", 0, 2, 0, 0, 0},
        {R"([[{"w":0.2,"h":0.2},"A",{"h":0.1},"B",{"w":0.25,"h":0.25},"C"]])", 0, 0, 2, 0, 0},
        {R"([[{"d":true},"x",{"d":false},"A"]])", 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const KleImport result = MustImport(c.json);
        EXPECT_EQ(result.rotated, c.rotated);
        EXPECT_EQ(result.secondRectangles, c.second);
        EXPECT_EQ(result.widened, c.widened);
        EXPECT_EQ(result.ignoredProperties, c.ignored);
        EXPECT_EQ(result.decorations, c.decorations);
    }
}

// A turned key stands upright with its centre where the turned key's centre
// is; rx and ry also put the cursor at the turning point, and the rows below
// start from there.
TEST(KleLayout, RotatedKeysStandUprightAtTheirTurnedCentres) {
    const std::vector<ImportCase> cases = {
        // Turned 30 degrees about (5, 0): centre (5.183, 0.683).
        {"beside the first row",
         R"([["A"],[{"r":30,"rx":5,"ry":0},"B"]])",
         {{14, {0, 0, 600, 600}}, {15, {2810, 110, 600, 600}}}},
        // A quarter turn about its top left corner: centre (0.5, 1.5).
        {"a quarter turn",
         R"([["A"],[{"r":90,"rx":1,"ry":1},"B"]])",
         {{14, {0, 0, 600, 600}}, {15, {0, 600, 600, 600}}}},
        {"rx and ry move the cursor, rows start at rx",
         R"([["A","B"],[{"rx":2,"ry":3},"C","D"],["E"]])",
         {{14, {0, 0, 600, 600}},
          {15, {600, 0, 600, 600}},
          {16, {1200, 1800, 600, 600}},
          {17, {1800, 1800, 600, 600}},
          {18, {1200, 2400, 600, 600}}}},
        {"rx alone keeps the last ry",
         R"([[{"ry":2},"A"],[{"rx":1},"B"]])",
         {{14, {0, 1200, 600, 600}}, {15, {600, 1200, 600, 600}}}},
    };
    for (const ImportCase& c : cases) ExpectImport(c);
}

// A key is the slot that all its legends name together, with the keypad's
// slots for keypad legends in the keypad cluster only, whatever the order of
// the keys in the file.
TEST(KleLayout, LegendsTogetherAndTheClusterChooseTheSlot) {
    // Four keypad keys right of a gap make a keypad cluster.
    const std::string keypad = R"({"x":0.5},"Num Lock","/","7\nHome","8\n↑")";
    struct Case {
        std::string json;
        std::vector<KeyIndex> slots;
    };
    const Case cases[] = {
        {"[[\"?\\n/\"," + keypad + "]]", {48, 90, 91, 103, 104}},
        {"[[" + keypad + ",\"?\\n/\"]]", {90, 91, 103, 104, 48}},
        // No keypad cluster: a lone "/" and "7" are the main keys.
        {R"([["/","7"]])", {48, 7}},
        {R"([["/","?\n/"]])", {91, 48}},
        // The unshifted legend decides between two slots a key names.
        {R"([["\"\n2","@\n'"]])", {2, 44}},
        {R"([["@\n'","\"\n2"]])", {44, 2}},
        {R"([["Win","Win","Alt","Alt"]])", {85, 86, 55, 82}},
        {R"([["Enter","Enter"]])", {49, 95}},
        // Catalogue names name their slot alone.
        {R"([["Second Shift","Shift","Keypad 7","7"]])", {80, 53, 103, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Slots(MustImport(c.json)), c.slots);
    }
}

// A blank key at least four units wide in the bottom row is the space bar;
// other blank keys take the free extended keys in order.
TEST(KleLayout, BlankKeysBecomeSpaceOrExtendedKeys) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<KeyIndex> slots;
        int space, extended;
        std::vector<std::string> unmatched = {};
    };
    const Case cases[] = {
        {"wide, bottom row", R"([["A"],[{"w":6.25},""]])", {14, 45}, 1, 0},
        {"exactly four units", R"([["A"],[{"w":4},""]])", {14, 45}, 1, 0},
        {"narrower", R"([["A"],[{"w":3.99},""]])", {14, 107}, 0, 1},
        {"upper row", R"([[{"w":6.25},""],["A"]])", {107, 14}, 0, 1},
        // Within a unit of the lowest key's top is the bottom row.
        {"a quarter above a lower key", R"([[{"w":6.25},"",{"y":0.75},"A"]])", {45, 14}, 1, 0},
        {"a unit above a lower key", R"([[{"w":6.25},"",{"y":1},"A"]])", {107, 14}, 0, 1},
        {"Space taken by its label", R"([["Space"],[{"w":6.25},""]])", {45, 107}, 0, 1},
        {"second wide blank", R"([[{"w":6.25},"",{"w":6.25},""," "]])", {45, 107, 109}, 1, 2},
        {"extended keys named first are skipped", R"([["Extended Key 1","",""]])", {107, 109, 110}, 0, 2},
        {"more blanks than extended keys",
         R"([["","","","","","","","","",""]])",
         {107, 109, 110, 111, 112, 113, 114, 115, 116},
         0,
         9,
         {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KleImport result = MustImport(c.json);
        EXPECT_EQ(Slots(result), c.slots);
        EXPECT_EQ(result.blankSpace, c.space);
        EXPECT_EQ(result.blankExtended, c.extended);
        EXPECT_EQ(result.unmatched, c.unmatched);
    }
}

TEST(KleLayout, ImportAtAnotherUnitSize) {
    const KleImport result = MustImport(R"([[{"w":1.5},"Tab"]])", 540);
    ASSERT_EQ(result.keys.size(), 1u);
    EXPECT_EQ(result.keys[0].rect, (KeyGeometry{0, 0, 810, 540}));
}

TEST(KleLayout, ImportRefusesWhatIsNoLayout) {
    struct Case {
        std::string json;
        int line, column;
        const char* key;
        const char* reason;
    };
    std::string millionRows;
    for (int i = 0; i < 1000000; ++i) millionRows += "[],";
    millionRows += "[\"A\"]";
    const Case cases[] = {
        {"[[\"A\",]]", 1, 7, "Json.UnexpectedCharacter", "unexpected character"},
        {"[[\"A\"]\n", 2, 1, "Json.End", "unexpected end of the text"},
        {"[[\"A\\q\"]]", 1, 6, "Json.UnknownEscape", "unknown escape in a string"},
        {"[[\"A\"]] x", 1, 9, "Json.AfterTheEnd", "unexpected text after the end"},
        {"{x 1}", 1, 4, "Json.ExpectedColon", "expected ':'"},
        {"{\"a\":1}", 0, 0, "Kle.NotRows", "the file is not a list of rows"},
        {"\"A\"", 0, 0, "Kle.NotRows", "the file is not a list of rows"},
        {"[[\"A\"], \"B\"]", 0, 0, "Kle.RowNotList", "row 2 is not a list of keys"},
        {"[[\"A\"], {\"x\":1}]", 0, 0, "Kle.RowNotList", "row 2 is not a list of keys"},
        {"[\"A\"], {\"x\":1}", 0, 0, "Kle.RowNotList", "row 2 is not a list of keys"},
        {"[[\"A\"]], [\"B\"]", 0, 0, "Kle.AfterRows", "unexpected text after the list of rows"},
        {"[[\"A\"]], {\"x\":1}", 0, 0, "Kle.AfterRows", "unexpected text after the list of rows"},
        {"[[\"A\"]], 1", 0, 0, "Kle.AfterRows", "unexpected text after the list of rows"},
        {"[[1]]", 0, 0, "Kle.RowHoldsOther", "row 1 holds something that is neither a label nor properties"},
        {"[\"A\", null]", 0, 0, "Kle.RowHoldsOther", "row 1 holds something that is neither a label nor properties"},
        {"[[{\"w\":\"2\"},\"A\"]]", 0, 0, "Kle.NotNumber", "property \"w\" in row 1 is not a number"},
        {"[[\"A\"],[{\"r\":[]},\"A\"]]", 0, 0, "Kle.NotNumber", "property \"r\" in row 2 is not a number"},
        {"[[{\"w\":0},\"A\"]]", 0, 0, "Kle.OutOfRange", "property \"w\" in row 1 is out of range"},
        {"[[{\"x\":1e300},\"A\"]]", 0, 0, "Kle.OutOfRange", "property \"x\" in row 1 is out of range"},
        {millionRows, 0, 0, "Kle.TooFar", "row 1000001 places a key too far away"},
        {"[[{\"w\":900},\"A\",{\"w\":900},\"B\"]]", 0, 0, "Kle.TooFar", "row 1 places a key too far away"},
        {"[[{\"r\":180,\"rx\":-999.5},\"A\"]]", 0, 0, "Kle.TooFar", "row 1 places a key too far away"},
        {"[[{\"x\":-600},\"A\"],[{\"x\":600},\"B\"]]", 0, 0, "Kle.TooFar", "row 2 places a key too far away"},
        {"[{\"name\":\"empty\"},[]]", 0, 0, "Kle.NoKeys", "the file holds no keys"},
        {"[]", 0, 0, "Kle.NoKeys", "the file holds no keys"},
        {"[{x:1}]", 0, 0, "Kle.NoKeys", "the file holds no keys"},
        {"[[{\"d\":true},\"A\"]]", 0, 0, "Kle.NoKeys", "the file holds no keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 40));
        KleImport result;
        result.unmatched = {"left over"};
        KleImportError error;
        EXPECT_FALSE(ImportKle(c.json, Unit, result, error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_EQ(error.reason.key, std::string("Reason.") + c.key);
        EXPECT_EQ(error.reason.English(), c.reason);
        EXPECT_TRUE(result.keys.empty());
        EXPECT_TRUE(result.unmatched.empty());
    }
    // Past 2000 keys a file is no keyboard.
    // 100 rows of 20 blank keys, and one more.
    std::string row = "[";
    for (int i = 0; i < 19; ++i) row += "\"\",";
    row += "\"\"],";
    std::string many = "[";
    for (int i = 0; i < 100; ++i) many += row;
    many += "[\"\"]]";
    KleImport result;
    KleImportError error;
    EXPECT_FALSE(ImportKle(many, Unit, result, error));
    EXPECT_EQ(error.reason.English(), "row 101: too many keys");
}

// --- the four keyboards -------------------------------------------------------------

// Every key of a full-size ANSI keyboard, at its place in key units.
TEST(KleLayout, AnsiFullSizeImportsAllItsKeysAtTheirUnitPlaces) {
    struct Place {
        KeyIndex slot;
        double x, y, w = 1, h = 1;
    };
    std::vector<Place> expected;
    auto row = [&](double y, double x, const Keys& slots) {
        for (const KeyIndex s : slots) expected.push_back({s, x++, y});
    };
    expected.push_back({50, 0, 0});
    row(0, 2, {56, 57, 58, 59});
    row(0, 6.5, {60, 61, 62, 63});
    row(0, 11, {64, 65, 66, 67});
    row(0, 15.25, {77, 88, 89});
    row(1.5, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    expected.push_back({13, 13, 1.5, 2});
    row(1.5, 15.25, {72, 73, 75});
    row(1.5, 18.5, {90, 91, 92, 93});
    expected.push_back({52, 0, 2.5, 1.5});
    row(2.5, 1.5, Join(Letters("QWERTYUIOP"), Keys{40, 41}));
    expected.push_back({42, 13.5, 2.5, 1.5});
    row(2.5, 15.25, {51, 74, 76});
    row(2.5, 18.5, {103, 104, 105});
    expected.push_back({94, 21.5, 2.5, 1, 2});
    expected.push_back({108, 0, 3.5, 1.75});
    row(3.5, 1.75, Join(Letters("ASDFGHJKL"), Keys{43, 44}));
    expected.push_back({49, 12.75, 3.5, 2.25});
    row(3.5, 18.5, {100, 101, 102});
    expected.push_back({53, 0, 4.5, 2.25});
    row(4.5, 2.25, Join(Letters("ZXCVBNM"), Keys{46, 47, 48}));
    expected.push_back({80, 12.25, 4.5, 2.75});
    row(4.5, 16.25, {70});
    row(4.5, 18.5, {97, 98, 99});
    expected.push_back({95, 21.5, 4.5, 1, 2});
    const std::pair<KeyIndex, double> bottom[] = {{54, 1.25}, {85, 1.25}, {55, 1.25}, {45, 6.25},
                                                  {82, 1.25}, {86, 1.25}, {87, 1.25}, {81, 1.25}};
    double x = 0;
    for (const auto& [slot, width] : bottom) {
        expected.push_back({slot, x, 5.5, width});
        x += width;
    }
    row(5.5, 15.25, {68, 71, 69});
    expected.push_back({96, 18.5, 5.5, 2});
    expected.push_back({106, 20.5, 5.5});
    ASSERT_EQ(expected.size(), 104u);

    const KleImport result = MustImport(Fixture("kle-ansi-104.json"));
    EXPECT_TRUE(result.unmatched.empty()) << result.unmatched.front();
    EXPECT_EQ(result.blankSpace, 1);
    ASSERT_EQ(result.keys.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Place& e = expected[i];
        const KeyGeometry rect{static_cast<float>(e.x * Unit), static_cast<float>(e.y * Unit),
                               static_cast<float>(e.w * Unit), static_cast<float>(e.h * Unit)};
        EXPECT_EQ(result.keys[i].slot, e.slot) << "key " << i;
        EXPECT_EQ(result.keys[i].rect, rect) << "key " << i << ", " << KeyCatalogue::Name(e.slot);
    }
}

// The slots the legends of three more keyboards find, key by key in the
// order of the file, and the keys that no slot answers.
TEST(KleLayout, IsoAndSixtyPercentKeyboardsFindTheirSlots) {
    const Keys functionRow = Join(Keys{50, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 77, 88, 89});
    const Keys digitRow = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Case {
        const char* fixture;
        std::vector<KeyIndex> slots;
        std::vector<std::string> unmatched;
        int secondRectangles;
    };
    const Case cases[] = {
        {"kle-iso-uk.txt",
         Join(functionRow, digitRow, Keys{72, 73, 75, 90, 91, 92, 93, 52}, Letters("QWERTYUIOP"),
              Keys{40, 41, 49, 51, 74, 76, 103, 104, 105, 94, 108}, Letters("ASDFGHJKL"), Keys{43, 44, 100, 101, 102},
              Keys{53, 42}, Letters("ZXCVBNM"), Keys{46, 47, 48, 80, 70, 97, 98, 99, 95},
              Keys{54, 85, 55, 45, 83, 86, 87, 81, 68, 71, 69, 96, 106}),
         {"~ #"},
         1},
        // German legends: the keys whose legends no slot has stay out; the
        // shifted "?" of the sharp s is the slash, the "+" the equals key.
        {"kle-iso-de.json",
         Join(functionRow, Keys{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 48, 0, 13, 72, 73, 75, 52}, Letters("QWERTZUIOP"),
              Keys{12, 49, 51, 74, 76, 108}, Letters("ASDFGHJKL"), Keys{44, 53}, Letters("YXCVBNM"),
              Keys{46, 47, 11, 80, 70, 54, 85, 55, 45, 83, 86, 87, 81, 68, 71, 69}),
         {"\u00b0 ^", "\u00dc", "\u00d6", "\u00c4", "> <"},
         1},
        {"kle-60.json",
         Join(Keys{50}, Keys{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 52}, Letters("QWERTYUIOP"),
              Keys{40, 41, 42, 108}, Letters("ASDFGHJKL"), Keys{43, 44, 49, 53}, Letters("ZXCVBNM"),
              Keys{46, 47, 48, 80}, Keys{54, 85, 55, 45, 82, 86, 87, 81}),
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const KleImport result = MustImport(Fixture(c.fixture));
        EXPECT_EQ(Slots(result), c.slots);
        EXPECT_EQ(result.unmatched, c.unmatched);
        EXPECT_EQ(result.secondRectangles, c.secondRectangles);
    }
}

// --- export -------------------------------------------------------------------------

TEST(KleLayout, ExportWritesPrintedLegendsInUnitsFromTheTopLeftKey) {
    LayoutDocument doc;
    for (KeyIndex k : {50, 53, 81, 92, 0}) doc.keys[k].SetVisible(true);
    // The window's margin of 15 twips is no part of the layout.
    doc.keys[50].Move(15, 15, 600, 600);
    doc.keys[53].Move(915, 15, 1350, 600);   // 0.5 units apart, 2.25 wide
    doc.keys[81].Move(15, 1215, 600, 600);   // a row left empty in between
    doc.keys[92].Move(615, 1215, 600, 600);  // keypad * outside a keypad
    doc.keys[0].Move(1215, 1215, 600, 600);
    for (KeyIndex k : {50, 53, 81, 92, 0}) doc.keys[k].SetTabIndex(k == 0 ? 120 : k);
    // The only Ctrl would import as the first one, so the second goes by
    // its name; the lone "*" would be the 8 key's.
    EXPECT_EQ(ExportKle(doc, Unit),
              "[\n[\"Esc\",{\"x\":0.5,\"w\":2.25},\"Shift\"],\n[{\"y\":1},\"Second Ctrl\",\"Keypad Multiply\","
              "\"~\\n`\"]\n]\n");
    EXPECT_EQ(ExportKle(LayoutDocument{}, Unit), "[]\n");
}

TEST(KleLayout, PrintedLegendsAreTheEditorsConvention) {
    const std::pair<KeyIndex, const char*> cases[] = {
        {0, "~\n`"},        {1, "!\n1"},   {10, ")\n0"}, {44, "\"\n'"}, {14, "A"},       {45, "Space"},
        {53, "Shift"},      {80, "Shift"}, {81, "Ctrl"}, {92, "*"},     {95, "Enter"},   {103, "7\nHome"},
        {108, "Caps Lock"}, {107, ""},     {116, ""},    {117, ""},     {90, "Num Lock"}};
    for (const auto& [slot, legend] : cases) EXPECT_EQ(KlePrintedLegend(slot), legend) << slot;
}

// Export, then import: the same keys at the same places, in the tab order.
// 40 keys in four rows of the usual stagger, with keys of every kind.
TEST(KleLayout, ExportThenImportGivesTheSameKeysAtTheSamePlaces) {
    LayoutDocument doc;
    const std::vector<std::vector<KeyIndex>> rows = {
        {50, 1, 2, 3, 4, 5, 6, 7, 8, 13},
        {52, 30, 36, 18, 31, 33, 38, 34, 22, 28},
        {108, 14, 32, 17, 19, 20, 21, 23, 24, 49},
        {53, 39, 54, 81, 55, 82, 45, 80, 85, 110},
    };
    const float widths[4] = {600, 900, 1050, 1350};  // 1, 1.5, 1.75, 2.25 units
    int tab = 0;
    float top = 240;
    for (std::size_t r = 0; r < rows.size(); ++r, top += 600) {
        float left = 150 * static_cast<float>(r) + 45;
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const float width = i == 0 ? widths[r] : 600;
            LayoutKey& key = doc.keys[rows[r][i]];
            key.SetVisible(true);
            key.Move(left, top, width, r == 2 && i == 9 ? 1200 : 600);
            key.SetTabIndex(tab++);
            left += width + (i == 4 ? 315 : 0);
        }
    }
    // Tab order, not slot order, decides the order of the keys; the second
    // Shift before the first.
    doc.keys[13].SetTabIndex(-1);
    doc.keys[80].SetTabIndex(-2);

    const std::string text = ExportKle(doc, Unit);
    const KleImport back = MustImport(text);
    ASSERT_EQ(back.keys.size(), 40u);
    EXPECT_TRUE(back.unmatched.empty());
    EXPECT_EQ(back.keys[0].slot, 80);
    EXPECT_EQ(back.keys[1].slot, 13);
    for (const KleImportedKey& key : back.keys) {
        KeyGeometry g = KeyGeometry::Of(doc.keys[key.slot]);
        g.left -= 45;
        g.top -= 240;
        EXPECT_EQ(key.rect, g) << "slot " << key.slot;
    }
    // And again: a fixed point from the first export.
    EXPECT_EQ(ExportOf(back), text);
}

// The four keyboards go out as they came in: the same keys, and a layout on
// the unit grid at its own unit places.
TEST(KleLayout, ImportExportImportOfTheFourKeyboards) {
    for (const char* fixture : {"kle-ansi-104.json", "kle-iso-uk.txt", "kle-iso-de.json", "kle-60.json"}) {
        SCOPED_TRACE(fixture);
        const KleImport first = MustImport(Fixture(fixture));
        const std::string exported = ExportOf(first);
        const KleImport second = MustImport(exported);
        EXPECT_EQ(second.keys, first.keys);
        EXPECT_TRUE(second.unmatched.empty());
        EXPECT_EQ(ExportOf(second), exported);
    }
    const std::string ansi = ExportOf(MustImport(Fixture("kle-ansi-104.json")));
    // Printed legends, the editors' way, at the fixture's own offsets.
    for (const char* part :
         {"[\"Esc\",{\"x\":1},\"F1\"", "[{\"y\":0.5},\"~\\n`\",\"!\\n1\"", "\"Num Lock\",\"/\",\"*\",\"-\"]",
          "{\"x\":1.25},\"↑\",{\"x\":1.25},\"1\\nEnd\"", "{\"w\":6.25},\"Space\""}) {
        EXPECT_NE(ansi.find(part), std::string::npos) << part << "\n" << ansi;
    }
}

// Export never writes a key that the import would change: a key thinner
// than the smallest goes out at the smallest size.
TEST(KleLayout, ThinKeysExportAtTheSmallestSize) {
    LayoutDocument doc;
    doc.keys[14].SetVisible(true);
    doc.keys[14].Move(0, 0, 0, 600);
    const std::string text = ExportKle(doc, Unit);
    EXPECT_EQ(text, "[\n[{\"w\":0.25},\"A\"]\n]\n");
    const KleImport back = MustImport(text);
    ASSERT_EQ(back.keys.size(), 1u);
    EXPECT_EQ(back.keys[0].rect, (KeyGeometry{0, 0, 150, 600}));
    EXPECT_EQ(back.widened, 0);
}

TEST(KleLayout, UnitsOfMoreThan1000TwipsKeepFourDecimals) {
    LayoutDocument doc;
    doc.keys[14].SetVisible(true);
    doc.keys[15].SetVisible(true);
    doc.keys[14].Move(0, 0, 6000, 6000);
    doc.keys[15].Move(6015, 0, 6000, 6000);
    doc.keys[14].SetTabIndex(0);
    doc.keys[15].SetTabIndex(1);
    const std::string text = ExportKle(doc, 6000);
    EXPECT_EQ(text, "[\n[\"A\",{\"x\":0.0025},\"B\"]\n]\n");
    const KleImport back = MustImport(text, 6000);
    ASSERT_EQ(back.keys.size(), 2u);
    EXPECT_EQ(back.keys[1].rect, (KeyGeometry{6015, 0, 6000, 6000}));
}

}  // namespace
}  // namespace tpb
