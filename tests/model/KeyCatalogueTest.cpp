/*
 * Checks the key catalogue's tables: the mapping between key indexes and their positions in a
 * layout file, the key-cap file names, the Buffer display box entry, and the faces, letters,
 * captions, fonts and check-box frames of the key groups. ExpectedFilePosition restates the file
 * order by hand, so FilePosition is checked against it and KeyAtFilePosition against FilePosition.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/KeyCatalogue.h"

namespace tpb {
namespace {

// The order of the key lines of a layout file: keys 0..55, then 78, the
// Buffer display box, 79, then 56..77, then 80..116.
int ExpectedFilePosition(KeyIndex k) {
    if (k <= 55) return k;
    if (k == 78) return 56;
    if (k == 117) return 57;
    if (k == 79) return 58;
    // Keys 56 to 77 come after the three lines for 78, the box and 79, so they shift by three; key
    // 56 goes to 59.
    if (k <= 77) return k + 3;
    // Keys 80 to 116 shift by one, past the box's line: key 80 goes to 81 and key 116 to 117.
    return k + 1;
}

TEST(KeyCatalogue, FilePositionIsABijectionWithItsInverse) {
    std::set<int> seen;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const int p = KeyCatalogue::FilePosition(k);
        EXPECT_EQ(p, ExpectedFilePosition(k)) << "key " << k;
        EXPECT_EQ(KeyCatalogue::KeyAtFilePosition(p), k);
        seen.insert(p);
    }
    // 118 distinct positions running from 0 to 117 means each position is used exactly once.
    EXPECT_EQ(seen.size(), 118u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 117);
    // Positions outside 0 to 117 give -1 rather than a key.
    EXPECT_EQ(KeyCatalogue::KeyAtFilePosition(-1), -1);
    EXPECT_EQ(KeyCatalogue::KeyAtFilePosition(118), -1);
}

TEST(KeyCatalogue, CapNamesFollowTheKeyboardsOwnNumbering) {
    struct Case {
        KeyIndex key;
        const char* cap;
    } cases[] = {
        {0, "K-0"},    {13, "K-13"},  {14, "K-A"},   {39, "K-Z"},     {40, "K-14"},    {53, "K-27"},
        {55, "K-29"},  {56, "K-32"},  {57, "K-33"},  {77, "K-53"},    {78, "K-30"},    {79, "K-31"},
        {80, "K-54"},  {89, "K-63"},  {90, "K-64-On"}, {91, "K-65"},  {107, "K-81"},   {108, "K-82-On"},
        {109, "K-83"}, {116, "K-90"}, {117, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCatalogue::CapName(c.key), c.cap) << "key " << c.key;
}

TEST(KeyCatalogue, EveryCapNameIsUniqueAndFollowsFileOrder) {
    // Sorted by file position, the numbers run K-0..K-13, the letters, then
    // K-14 upward, with the Buffer display box (no name) after key 78.
    std::set<std::string> names;
    int expectedNumber = 0;
    char expectedLetter = 'A';
    // Walking positions in file order lets one counter check that the numbered names run without
    // gaps.
    for (int p = 0; p < KeyCount; ++p) {
        const KeyIndex k = KeyCatalogue::KeyAtFilePosition(p);
        std::string cap = KeyCatalogue::CapName(k);
        if (k == BufferBoxKey) {
            EXPECT_TRUE(cap.empty());
            continue;
        }
        EXPECT_TRUE(names.insert(cap).second) << cap;
        if (KeyCatalogue::IsLetter(k)) {
            // Letters take K-A to K-Z in turn and use up no number.
            EXPECT_EQ(cap, std::string("K-") + expectedLetter++);
            continue;
        }
        std::string number = cap.substr(2);
        // Drops an "-On" suffix so "K-64-On" counts as 64.
        if (number.size() > 3 && number.compare(number.size() - 3, 3, "-On") == 0) number.resize(number.size() - 3);
        EXPECT_EQ(std::stoi(number), expectedNumber++) << "key " << k;
    }
    // K-0 to K-90 make 91 numbered names.
    EXPECT_EQ(expectedNumber, 91);
}

TEST(KeyCatalogue, BufferDisplayBoxHasNoCheckBoxAndNoFace) {
    const KeyCatalogueEntry& box = KeyCatalogue::Entry(BufferBoxKey);
    EXPECT_FALSE(KeyCatalogue::HasCheckBox(BufferBoxKey));
    EXPECT_EQ(box.checkBox.page, CheckBoxPage::None);
    EXPECT_EQ(box.face, FaceKind::None);
    EXPECT_FLOAT_EQ(box.layoutDefault.width, 3495);
    EXPECT_FLOAT_EQ(box.layoutDefault.height, 735);
    // Unlike the box, each key below CheckBoxCount sits on some check-box page.
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        EXPECT_NE(KeyCatalogue::Entry(k).checkBox.page, CheckBoxPage::None) << k;
    }
}

TEST(KeyCatalogue, FacesAndFontsOfTheGroups) {
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        EXPECT_EQ(KeyCatalogue::Face(k), FaceKind::Letter);
        // The letter is 'A' plus the key's offset from FirstLetterKey; key 13 is not a letter and
        // gives '\0'.
        EXPECT_EQ(KeyCatalogue::Letter(k), 'A' + (k - FirstLetterKey));
    }
    EXPECT_EQ(KeyCatalogue::Letter(13), '\0');
    for (KeyIndex k = 56; k <= 67; ++k) {
        // Keys 56 to 67 are captioned F1 to F12; key 56 gives "F1".
        EXPECT_EQ(std::string(KeyCatalogue::Entry(k).caption), "F" + std::to_string(k - 55));
    }
    EXPECT_STREQ(KeyCatalogue::Entry(88).caption, "ScrLck");
    EXPECT_TRUE(KeyCatalogue::Entry(BufferKey).font.italic);
    EXPECT_TRUE(KeyCatalogue::Entry(BufferKey).font.bold);
    for (KeyIndex k : {107, 109, 110, 116}) EXPECT_EQ(KeyCatalogue::Face(k), FaceKind::None) << k;
    for (KeyIndex k : {0, 13, 53, 90, 108}) EXPECT_EQ(KeyCatalogue::Face(k), FaceKind::BuiltinPicture) << k;
    // The extended keys (107 and 109 to 116) sit in the "Extended Keys" frame.
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        const bool extended = k == 107 || (k >= 109 && k <= 116);
        EXPECT_EQ(KeyCatalogue::Entry(k).checkBox.page == CheckBoxPage::Extended, extended) << k;
    }
}

}  // namespace
}  // namespace tpb
