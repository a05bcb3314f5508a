#include "model/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tpb {
namespace {

JsonValue MustParse(const std::string& text, const JsonSyntax& syntax = {}) {
    JsonValue v;
    JsonError e;
    EXPECT_TRUE(ParseJson(text, v, e, {}, syntax)) << e.reason.English() << " at " << e.line << ":" << e.column;
    return v;
}

TEST(JsonReader, LimitsAndEscapes) {
    const JsonValue v = MustParse(R"(["\u00e9\ud83d\ude00\n\"", -1.5e2, true, null])");
    EXPECT_EQ(v.items[0].text, "\xC3\xA9\xF0\x9F\x98\x80\n\"");
    EXPECT_EQ(v.items[1].number, -150);
    JsonValue out;
    JsonError e;
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), out, e));
    EXPECT_EQ(e.reason.English(), "nested too deeply");
    EXPECT_FALSE(ParseJson("[\"abc\"]", out, e, JsonLimits{4, 64}));
    EXPECT_EQ(e.reason.English(), "the file is too large");
    EXPECT_FALSE(ParseJson("[01]", out, e));
    EXPECT_EQ(JsonQuote("a\"\\\n\x01"), "\"a\\\"\\\\\\n\\u0001\"");
}

// The editors' raw data: names without quotes and values without a list
// around them, only where the caller asks for them; a byte-order mark
// always.
TEST(JsonReader, RawDataAndByteOrderMark) {
    const JsonSyntax raw{true, true};
    struct Case {
        const char* text;
        bool strict, loose;
        const char* tree;  // as WriteJson writes what the loose reading gives
    };
    const Case cases[] = {
        {R"({x:1,_y$2:"a"})", false, true, R"([{"x":1,"_y$2":"a"}])"},
        {R"(["Esc",{x:1},"F1"],)"
         "\n"
         R"(["A"])",
         false, true, R"([["Esc",{"x":1},"F1"],["A"]])"},
        {R"([["A"]])", true, true, R"([[["A"]]])"},
        {"\xEF\xBB\xBF[1]", true, true, "[[1]]"},
        {R"({1x:1})", false, false, ""},
        {R"({"x" 1})", false, false, ""},
        {R"(["A"],)", false, false, ""},
        {"\xEF\xBB\xBF", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonValue v;
        JsonError e;
        EXPECT_EQ(ParseJson(c.text, v, e), c.strict) << e.reason.English();
        EXPECT_EQ(ParseJson(c.text, v, e, {}, raw), c.loose) << e.reason.English();
        if (c.loose) {
            EXPECT_EQ(WriteJson(v), c.tree);
        }
    }
    JsonValue v;
    JsonError e;
    EXPECT_FALSE(ParseJson("{x:1}", v, e));
    EXPECT_EQ(e.reason.key, "Reason.Json.ExpectedQuotedName");
    EXPECT_EQ(e.column, 2);
    EXPECT_FALSE(ParseJson("{1:1}", v, e, {}, raw));
    EXPECT_EQ(e.reason.English(), "expected a name");
}

// What the writer writes reads back as the same tree: strings with control
// characters and bytes that are no UTF-8, numbers at the ends of the range.
// A number too small for a double is valid JSON and reads as the zero it
// rounds to; one too large cannot be read.
TEST(JsonReader, NumbersTooSmallReadAsZeroAndTooLargeFail) {
    const JsonValue v = MustParse("[12345e-2, 1e-400, -1e-400, 0.000001e-320, 1000e-330, 1e-3000000000000000000000]");
    ASSERT_EQ(v.items.size(), 6U);
    EXPECT_EQ(v.items[0].number, 123.45);
    for (std::size_t i = 1; i < v.items.size(); ++i) EXPECT_EQ(v.items[i].number, 0.0) << i;
    EXPECT_TRUE(std::signbit(v.items[2].number));
    for (const char* text : {"[1e400]", "[-1e400]", "[0.001e312]", "[100000000000000000000e300]"}) {
        JsonValue out;
        JsonError e;
        EXPECT_FALSE(ParseJson(text, out, e)) << text;
        EXPECT_EQ(e.reason.English(), "a number out of range") << text;
    }
}

TEST(JsonReader, WrittenTreeReadsBackTheSame) {
    const JsonValue v = MustParse(
        "[{\"a\\u0001\\t\":[-0,1e308,5e-324,0.1,-12345678901234567890]},\"\xFF\xC3\",{},[],null,false,"
        "{\"k\":{\"k\":\"\\u2028\"}}]");
    const std::string written = WriteJson(v);
    EXPECT_EQ(MustParse(written), v);
    EXPECT_EQ(WriteJson(MustParse(written)), written);
}

}  // namespace
}  // namespace tpb
