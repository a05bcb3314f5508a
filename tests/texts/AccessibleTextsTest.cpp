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

TEST(AccessibleTexts, AKeyIsNamedByItsCaptionElseByItsName) {
    const MessageTable table = Table(":KeyName.68\r\nPfeil links\r\n");
    EXPECT_EQ(KeyAccessibleName(table, 68, ""), "Pfeil links");
    EXPECT_EQ(KeyAccessibleName(table, 68, "  "), "Pfeil links");
    EXPECT_EQ(KeyAccessibleName(table, 69, ""), "Right Arrow");
    EXPECT_EQ(KeyAccessibleName(table, 88, " ScLk "), "ScLk");
}

TEST(AccessibleTexts, TheDescriptionGivesTheMarkThenThePlace) {
    const MessageTable none;
    const PixelPlace place{8, 16, 60, 28};
    struct Case {
        Color color;
        const char* expected;
    };
    const Case cases[] = {
        {Colors::Template, "Template key, 8, 16, 60 x 28"},
        {Colors::Selected, "Selected, 8, 16, 60 x 28"},
        {Colors::Critical, "Critical key, 8, 16, 60 x 28"},
        {Colors::BufferBox, "8, 16, 60 x 28"},  // the Buffer display box's plain colour
        {0xC0C0C0, "8, 16, 60 x 28"},           // a button face
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyAccessibleDescription(none, MarkOfColor(c.color), place), c.expected) << std::hex << c.color;
    }
}

// A translation may put the numbers in its own order, repeat one or leave
// one out.
TEST(AccessibleTexts, TheMessagesFileOrdersThePlace) {
    const MessageTable table = Table(
        ":Accessible.Critical\r\nKritisch\r\n"
        ":Accessible.KeyPlace\r\n{width}x{height} at {x},{y} ({x})\r\n");
    EXPECT_EQ(KeyAccessibleDescription(table, KeyMark::Critical, {1, 2, 30, 40}), "Kritisch, 30x40 at 1,2 (1)");
    const MessageTable partial = Table(":Accessible.KeyPlace\r\nx {x}\r\n");
    EXPECT_EQ(KeyAccessibleDescription(partial, KeyMark::None, {100, 2, 30, 40}), "x 100");
}

}  // namespace
}  // namespace tpb
