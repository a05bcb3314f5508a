/*
 * Checks Wrap, which breaks tooltip text into lines, and ToolTipTable, which keeps each label's
 * tooltip text so it can be hidden and brought back. The Wrap cases show that a blank at the 60th
 * character or later becomes CR LF while an earlier blank is left, that a CR LF already in the
 * text restarts the count, that ASCII without blanks is never broken, and that long runs of
 * multi-byte characters are broken after the 60th. The table tests cover growth, then the order
 * hide, restore, destroy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "texts/ToolTips.h"

namespace tpb {
namespace {

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(Wrap, Cases) {
    // a59 + " rest" puts the blank at the 60th character and a69 + " " at the 70th; a60 is just
    // long enough to need a break but has no blank.
    const std::string a59(59, 'a'), a60(60, 'a'), a69(69, 'a');
    // "é" is one character of two bytes.
    const std::string e = "\xC3\xA9";
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"59 characters", a59, a59},
        {"59 characters with blanks", std::string(30, 'a') + " " + std::string(28, 'b'),
         std::string(30, 'a') + " " + std::string(28, 'b')},
        {"60 characters, no blank", a60, a60},
        {"blank at position 60", a59 + " rest", a59 + "\r\nrest"},
        {"blank at position 70", a69 + " " + "tail", a69 + "\r\ntail"},
        {"blank before 60 only", "a " + std::string(70, 'b'), "a " + std::string(70, 'b')},
        {"CR LF at 30 kept, rest wrapped", std::string(29, 'a') + "\r\n" + std::string(64, 'b') + " c",
         std::string(29, 'a') + "\r\n" + std::string(64, 'b') + "\r\nc"},
        {"CR LF after the blank: the blank breaks", a69 + " x\r\ny" + std::string(10, 'z'),
         a69 + "\r\nx\r\ny" + std::string(10, 'z')},
        {"long text in three lines", Repeat("word ", 30),
         Repeat("word ", 11) + "word\r\n" + Repeat("word ", 11) + "word\r\n" + Repeat("word ", 6)},
        {"59 non-ASCII characters", Repeat(e, 59), Repeat(e, 59)},
        {"61 non-ASCII characters: no pair after the 60th", Repeat(e, 61), Repeat(e, 61)},
        {"non-ASCII without blanks breaks after the 60th", Repeat(e, 130),
         Repeat(e, 60) + "\r\n" + Repeat(e, 60) + "\r\n" + Repeat(e, 10)},
        {"ASCII start shifts the pairs", std::string("x").append(Repeat(e, 70)),
         std::string("x").append(Repeat(e, 60)).append("\r\n").append(Repeat(e, 10))},
        {"ASCII without blanks is never broken", std::string(200, 'a'), std::string(200, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(Wrap(c.text), c.expected) << c.name;
}

TEST(Wrap, CountsCharactersNotBytes) {
    // 40 two-byte characters are 80 bytes but only 40 characters.
    const std::string text = Repeat("\xC3\xA9", 40) + " tail";
    EXPECT_EQ(Wrap(text), text);
}

TEST(Wrap, AVeryLongTextIsQuick) {
    const std::string text = Repeat("word ", 200000);
    const std::string wrapped = Wrap(text);
    // Every line but the last is 59 characters and a line break that
    // replaces a blank: one byte more each.
    EXPECT_EQ(wrapped.size(), text.size() + text.size() / 60);
}

TEST(ToolTipTable, GrowsByTenWhenFull) {
    std::vector<std::unique_ptr<Label>> labels;
    ToolTipTable table;
    // Room for 205; the 206th Add finds the table full and grows it by ten, to 215. Add hands out
    // indexes 0 to 205 in order, and Last is the highest one.
    table.Create(205);
    for (int i = 0; i < 206; ++i) {
        labels.push_back(std::make_unique<Label>());
        EXPECT_EQ(table.Add(*labels.back(), "tip " + std::to_string(i)), i);
    }
    EXPECT_EQ(table.Capacity(), 215);
    EXPECT_EQ(table.Last(), 205);
    for (int i = 0; i < 206; ++i) {
        EXPECT_EQ(table.SavedText(i), "tip " + std::to_string(i));
        EXPECT_EQ(table.Owner(i), labels[static_cast<std::size_t>(i)].get());
    }
    ToolTipTable small;
    // Asked for no room, the table still starts with 100.
    small.Create(0);
    EXPECT_EQ(small.Capacity(), 100);
}

TEST(ToolTipTable, HideRestoreAndDestroy) {
    Label a, b;
    ToolTipTable table;
    table.Create(10);
    // Add stores the text wrapped: the blank at the 60th character becomes CR LF.
    table.Add(a, std::string(59, 'x') + " wrapped");
    table.Add(b, "short");
    EXPECT_EQ(a.ToolTipText(), std::string(59, 'x') + "\r\nwrapped");
    // Hiding empties the shown text but keeps the saved text, so Restore(1) brings back only b.
    table.HideRange(0, table.Last());
    EXPECT_EQ(a.ToolTipText(), "");
    EXPECT_EQ(b.ToolTipText(), "");
    table.Restore(1);
    EXPECT_EQ(b.ToolTipText(), "short");
    EXPECT_EQ(a.ToolTipText(), "");
    // 7 is past Last, which is 1.
    table.Restore(7);  // no such tooltip: nothing happens
    table.DestroyAll();
    EXPECT_TRUE(table.Destroyed());
    EXPECT_EQ(b.ToolTipText(), "");
    // After DestroyAll, RestoreRange shows nothing again and Add refuses with -1, leaving the
    // label's text empty.
    table.RestoreRange(0, 1);
    EXPECT_EQ(a.ToolTipText(), "");
    EXPECT_EQ(table.Add(a, "again"), -1);
    EXPECT_EQ(a.ToolTipText(), "");
}

}  // namespace
}  // namespace tpb
