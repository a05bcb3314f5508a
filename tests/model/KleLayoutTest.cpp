#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/JsonReader.h"
#include "model/KleLayout.h"
#include "model/LayoutDocument.h"

namespace tpb {
namespace {

constexpr double Unit = DefaultKleUnitTwips;

KleImport MustImport(const std::string& text, double unit = Unit) {
    KleImport result;
    KleImportError error;
    EXPECT_TRUE(ImportKle(text, unit, result, error)) << error.reason;
    return result;
}

// 40 keys in four rows of the usual stagger, with keys of every kind: picture
// keys, letters, captions that two slots share (Ctrl, Alt), the second Shift
// and an extended key, tab order running across the rows.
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
        float left = 150 * static_cast<float>(r);
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const float width = i == 0 ? widths[r] : 600;
            LayoutKey& key = doc.keys[rows[r][i]];
            key.SetVisible(true);
            key.Move(left, top, width, r == 2 && i == 9 ? 1200 : 600);
            key.SetTabIndex(tab++);
            left += width + (i == 4 ? 300 : 0);
        }
    }
    // Tab order, not slot order, decides the order of the keys.
    doc.keys[13].SetTabIndex(-1);

    KleImport back = MustImport(ExportKle(doc, Unit));
    ASSERT_EQ(back.keys.size(), 40u);
    EXPECT_TRUE(back.unmatched.empty());
    EXPECT_EQ(back.keys.front().slot, 13);
    for (const KleImportedKey& key : back.keys) {
        EXPECT_EQ(key.rect, KeyGeometry::Of(doc.keys[key.slot])) << "slot " << key.slot;
    }
}

TEST(KleLayout, ExportWritesUnitsCaptionsAndNames) {
    LayoutDocument doc;
    for (KeyIndex k : {50, 53, 81}) doc.keys[k].SetVisible(true);
    doc.keys[50].Move(0, 0, 600, 600);
    doc.keys[53].Move(900, 0, 1350, 600);  // 0.5 units apart, 2.25 wide
    doc.keys[81].Move(0, 1200, 600, 600);  // a row left empty in between
    EXPECT_EQ(ExportKle(doc, Unit), "[\n[\"Esc\",{\"x\":0.5,\"w\":2.25},\"Shift\"],\n[{\"y\":1},\"Second Ctrl\"]\n]\n");
    EXPECT_EQ(ExportKle(LayoutDocument{}, Unit), "[]\n");
}

struct ImportCase {
    const char* name;
    const char* json;
    std::vector<std::pair<KeyIndex, KeyGeometry>> keys;
    std::vector<std::string> unmatched;
    int ignored = 0;
};

TEST(KleLayout, ImportReadsRowsOffsetsSizesAndLabels) {
    const std::vector<ImportCase> cases = {
        {"rows step down one unit",
         R"([["Q","W"],["A"]])",
         {{30, {0, 0, 600, 600}}, {36, {600, 0, 600, 600}}, {14, {0, 600, 600, 600}}},
         {}},
        {"metadata first is skipped", R"([{"name":"x"},["Esc"]])", {{50, {0, 0, 600, 600}}}, {}},
        {"x and y offsets add up",
         R"([[{"x":1},"A",{"x":0.5,"y":0.25},"B"],["C"]])",
         {{14, {600, 0, 600, 600}}, {15, {1500, 150, 600, 600}}, {16, {0, 750, 600, 600}}},
         {}},
        {"w and h hold for the next key only",
         R"([[{"w":2,"h":2},"Enter","Tab"]])",
         {{49, {0, 0, 1200, 1200}}, {52, {1200, 0, 600, 600}}},
         {}},
        {"first legend, then the others",
         R"([["!\n1","\n\n\nzz\nPgUp"]])",
         {{1, {0, 0, 600, 600}}, {75, {600, 0, 600, 600}}},
         {}},
        {"case does not matter",
         R"([["caps lock","CTRL","f12"]])",
         {{108, {0, 0, 600, 600}}, {54, {600, 0, 600, 600}}, {67, {1200, 0, 600, 600}}},
         {}},
        {"a second Shift takes the next slot",
         R"([["Shift","Shift","Shift"]])",
         {{53, {0, 0, 600, 600}}, {80, {600, 0, 600, 600}}},
         {"Shift"}},
        {"digits then keypad", R"([["7","7"]])", {{7, {0, 0, 600, 600}}, {103, {600, 0, 600, 600}}}, {}},
        {"unknown labels are reported", R"([["Fn","","A"]])", {{14, {1200, 0, 600, 600}}}, {"Fn", ""}},
        {"rotation colour profile counted",
         R"([[{"r":15,"rx":1,"c":"#fff","t":"#000","p":"DSA","a":4,"f":3},"A"]])",
         {{14, {0, 0, 600, 600}}},
         {},
         5},
        {"keys left of the edge move in",
         R"([[{"x":-0.5},"A","B"]])",
         {{14, {0, 0, 600, 600}}, {15, {600, 0, 600, 600}}},
         {}},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const KleImport result = MustImport(c.json);
        ASSERT_EQ(result.keys.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(result.keys[i].slot, c.keys[i].first);
            EXPECT_EQ(result.keys[i].rect, c.keys[i].second);
        }
        EXPECT_EQ(result.unmatched, c.unmatched);
        EXPECT_EQ(result.ignoredProperties, c.ignored);
    }
}

TEST(KleLayout, ImportAtAnotherUnitSize) {
    const KleImport result = MustImport(R"([[{"w":1.5},"Tab"]])", 540);
    ASSERT_EQ(result.keys.size(), 1u);
    EXPECT_EQ(result.keys[0].rect, (KeyGeometry{0, 0, 810, 540}));
}

TEST(KleLayout, ImportRefusesWhatIsNoLayout) {
    struct Case {
        const char* json;
        int line, column;
        const char* reason;
    };
    const Case cases[] = {
        {"[[\"A\",]]", 1, 7, "unexpected character"},
        {"[[\"A\"]\n", 2, 1, "unexpected end of the text"},
        {"[[\"A\\q\"]]", 1, 6, "unknown escape in a string"},
        {"[[\"A\"]] x", 1, 9, "unexpected text after the end"},
        {"{\"a\":1}", 0, 0, "the file is not a list of rows"},
        {"[[\"A\"], \"B\"]", 0, 0, "row 2 is not a list of keys"},
        {"[[\"A\"], {\"x\":1}]", 0, 0, "row 2 is not a list of keys"},
        {"[[1]]", 0, 0, "row 1 holds something that is neither a label nor properties"},
        {"[[{\"w\":\"2\"},\"A\"]]", 0, 0, "property \"w\" in row 1 is not a number"},
        {"[[{\"w\":0},\"A\"]]", 0, 0, "property \"w\" in row 1 is out of range"},
        {"[[{\"x\":1e300},\"A\"]]", 0, 0, "property \"x\" in row 1 is out of range"},
        {"[{\"name\":\"empty\"},[]]", 0, 0, "the file holds no keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        KleImport result;
        result.unmatched = {"left over"};
        KleImportError error;
        EXPECT_FALSE(ImportKle(c.json, Unit, result, error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_EQ(error.reason, c.reason);
        EXPECT_TRUE(result.keys.empty());
        EXPECT_TRUE(result.unmatched.empty());
    }
}

TEST(JsonReader, LimitsAndEscapes) {
    JsonValue v;
    JsonError e;
    ASSERT_TRUE(ParseJson(R"(["\u00e9\ud83d\ude00\n\"", -1.5e2, true, null])", v, e));
    EXPECT_EQ(v.items[0].text, "\xC3\xA9\xF0\x9F\x98\x80\n\"");
    EXPECT_EQ(v.items[1].number, -150);
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), v, e));
    EXPECT_EQ(e.reason, "nested too deeply");
    EXPECT_FALSE(ParseJson("[\"abc\"]", v, e, JsonLimits{4, 64}));
    EXPECT_EQ(e.reason, "the file is too large");
    EXPECT_FALSE(ParseJson("[01]", v, e));
    EXPECT_EQ(JsonQuote("a\"\\\n\x01"), "\"a\\\"\\\\\\n\\u0001\"");
}

// A typical 60 % keyboard written by hand from the format's description.
TEST(KleLayout, ImportsAHandWritten60PercentKeyboard) {
    std::ifstream in(TPB_TEST_DATA "/kle-60.json");
    std::stringstream text;
    text << in.rdbuf();
    const KleImport result = MustImport(text.str());
    EXPECT_EQ(result.keys.size(), 61u);
    EXPECT_TRUE(result.unmatched.empty());
    EXPECT_EQ(result.ignoredProperties, 2);
    auto rectOf = [&](KeyIndex slot) {
        for (const auto& k : result.keys) {
            if (k.slot == slot) return k.rect;
        }
        return KeyGeometry{-1, -1, -1, -1};
    };
    EXPECT_EQ(rectOf(13), (KeyGeometry{7800, 0, 1200, 600}));     // Backspace
    EXPECT_EQ(rectOf(80), (KeyGeometry{7350, 1800, 1650, 600}));  // right Shift
    EXPECT_EQ(rectOf(45), (KeyGeometry{2250, 2400, 3750, 600}));  // space
    EXPECT_EQ(rectOf(81), (KeyGeometry{8250, 2400, 750, 600}));   // right Ctrl
    // The report for the notes: what found no slot, and what was ignored.
    if (const char* out = std::getenv("TPB_KLE_REPORT")) {
        std::ofstream report(out);
        report << "keys placed: " << result.keys.size() << "\nunmatched labels: " << result.unmatched.size() << "\n";
        for (const auto& label : result.unmatched) report << "  \"" << label << "\"\n";
        report << "ignored properties: " << result.ignoredProperties << "\n";
        for (const auto& k : result.keys) {
            report << "  " << KeyCatalogue::Name(k.slot) << " @ " << k.rect.left << "," << k.rect.top << " "
                   << k.rect.width << "x" << k.rect.height << "\n";
        }
    }
}

}  // namespace
}  // namespace tpb
