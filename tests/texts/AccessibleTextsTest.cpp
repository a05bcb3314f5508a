// What a screen reader is told about a key: its name and its description.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/KeyCatalogue.h"
#include "texts/AccessibleTexts.h"
#include "texts/Messages.h"

namespace tpb {
namespace {

MessageTable Table(const std::string& file) {
    MessageTable table;
    if (!file.empty()) {
        EXPECT_TRUE(table.Parse(file));
    }
    return table;
}

// Every key has a name of its own: a screen reader never says the same
// thing for two keys.
TEST(AccessibleTexts, EveryKeyHasItsOwnName) {
    const MessageTable none;
    std::set<std::string> names;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const std::string name = KeyName(none, k);
        EXPECT_FALSE(name.empty()) << k;
        EXPECT_TRUE(names.insert(name).second) << k << " " << name;
    }
    EXPECT_EQ(KeyName(none, 117), "Buffer display");
    EXPECT_EQ(KeyName(none, 90), "Num Lock");
}

// Two keys that show the same caption, and keys whose captions are short
// forms, are told apart by their names.
TEST(AccessibleTexts, KeysAreNamedByTheCatalogueOrTheMessagesFile) {
    const MessageTable none;
    EXPECT_EQ(KeyName(none, 54), "Ctrl");
    EXPECT_EQ(KeyName(none, 81), "Second Ctrl");
    EXPECT_EQ(KeyName(none, 88), "Scroll Lock");
    EXPECT_EQ(KeyName(none, 79), "Clipboard");
    const MessageTable table = Table(":KeyName.68\r\nPfeil links\r\n");
    EXPECT_EQ(KeyName(table, 68), "Pfeil links");
    EXPECT_EQ(KeyName(table, 69), "Right Arrow");
}

// The caption is told only when it says something the name does not.
TEST(AccessibleTexts, TheCaptionIsToldWhenItIsNotTheName) {
    const MessageTable none;
    EXPECT_EQ(KeyCaptionText(none, 88, " ScLk "), "shows ScLk");
    EXPECT_EQ(KeyCaptionText(none, 81, "Ctrl"), "shows Ctrl");
    EXPECT_EQ(KeyCaptionText(none, 14, "A"), "");
    EXPECT_EQ(KeyCaptionText(none, 68, ""), "");    // a picture
    EXPECT_EQ(KeyCaptionText(none, 68, "  "), "");  // blanks
    const MessageTable table = Table(":Accessible.Caption\r\nzeigt {caption}\r\n");
    EXPECT_EQ(KeyCaptionText(table, 88, "Rollen"), "zeigt Rollen");
}

TEST(AccessibleTexts, TheDescriptionGivesTheCaptionTheMarkThePlaceAndTheHint) {
    const MessageTable none;
    const PixelPlace place{8, 16, 60, 28};
    struct Case {
        KeyIndex key;
        Color color;
        const char* caption;
        const char* hint;
        const char* expected;
    };
    const Case cases[] = {
        {14, Colors::Template, "A", "", "template key, left 8, top 16, 60 by 28"},
        {88, Colors::Selected, "ScLk", "Arrows move it.",
         "shows ScLk, selected, left 8, top 16, 60 by 28. Arrows move it."},
        {68, Colors::Critical, "", " ", "critical key, left 8, top 16, 60 by 28"},
        {117, Colors::BufferBox, "", "", "left 8, top 16, 60 by 28"},   // the Buffer display box's plain colour
        {14, 0xC0C0C0, "A", "Hint", "left 8, top 16, 60 by 28. Hint"},  // a button face
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyAccessibleDescription(none, c.key, c.caption, MarkOfColor(c.color), place, c.hint), c.expected)
            << std::hex << c.color;
    }
}

// What is said when the focused key moves, and when its mark changes.
TEST(AccessibleTexts, AnnouncementsNameTheKeyAndItsPlaceOrItsMark) {
    const MessageTable none;
    EXPECT_EQ(KeyMovedAnnouncement(none, 14, {251, 7, 100, 53}), "A, left 251, top 7, 100 by 53");
    EXPECT_EQ(KeyMovedAnnouncement(none, 81, {1, 2, 3, 4}), "Second Ctrl, left 1, top 2, 3 by 4");
    EXPECT_EQ(KeyMarkText(none, KeyMark::Selected), "selected");
    EXPECT_EQ(KeyMarkText(none, KeyMark::Template), "template key");
    EXPECT_EQ(KeyMarkText(none, KeyMark::Critical), "critical key");
    EXPECT_EQ(KeyMarkText(none, KeyMark::None), "not selected");
}

// A translation may put the numbers in its own order, repeat one or leave
// one out.
TEST(AccessibleTexts, TheMessagesFileOrdersThePlace) {
    const MessageTable table = Table(
        ":Accessible.Critical\r\nKritisch\r\n"
        ":Accessible.KeyPlace\r\n{width}x{height} at {x},{y} ({x})\r\n");
    EXPECT_EQ(KeyAccessibleDescription(table, 14, "A", KeyMark::Critical, {1, 2, 30, 40}, ""),
              "Kritisch, 30x40 at 1,2 (1)");
    const MessageTable partial = Table(":Accessible.KeyPlace\r\nx {x}\r\n");
    EXPECT_EQ(KeyAccessibleDescription(partial, 14, "A", KeyMark::None, {100, 2, 30, 40}, ""), "x 100");
}

}  // namespace
}  // namespace tpb
