#include <gtest/gtest.h>

#include <string>

#include "support/FakePlatform.h"
#include "texts/Messages.h"
#include "texts/Utf8.h"

namespace tpb {
namespace {

constexpr const char* Path = "/opt/tpbdesigner/Messages-TPBD.txt";

MessageTable Loaded(const std::string& bytes) {
    test::FakePlatform platform;
    platform.files[Path] = bytes;
    MessageTable table;
    table.LoadMessages(platform, Path);
    return table;
}

struct LookupCase {
    const char* name;
    std::string file;
    std::string key;
    std::string expected;  // the default is "DEFAULT"
};

TEST(Messages, LookupsOfOneFile) {
    const LookupCase cases[] = {
        {"trimmed text", "heading\r\n:Message.Save\r\n   Keep it?  \r\n", "Message.Save", "Keep it?"},
        {"other letter case", ":Message.Save\r\n Keep it? \r\n", "MESSAGE.save", "Keep it?"},
        {"key keeps its blank", ":Message.Save \r\nKeep it?\r\n", "Message.Save", "DEFAULT"},
        {"key with blank found as written", ":Message.Save \r\nKeep it?\r\n", "message.save ", "Keep it?"},
        {"tabs are not trimmed", ":K\r\n\tTabbed\t\r\n", "K", "\tTabbed\t"},
        {"two lines", ":K\r\n first \r\n second \r\n:L\r\nx\r\n", "K", "first\r\nsecond"},
        {"empty line before next key", ":K\r\nfirst\r\n\r\n:L\r\nx\r\n", "K", "first\r\n"},
        {"key followed by key", ":K\r\n:L\r\nx\r\n", "K", "DEFAULT"},
        {"first entry counts", ":K\r\none\r\n:K\r\ntwo\r\n", "K", "one"},
        {"empty first entry gives default", ":K\r\n:K\r\ntwo\r\n", "K", "DEFAULT"},
        {"last line a key line", ":K\r\nx\r\n:L\r\n", "L", "DEFAULT"},
        {"last line a key line, earlier entry kept", ":K\r\nx\r\n:L", "K", "x"},
        {"text is the last line without line end", ":K\r\nlast", "K", "last"},
        {"lone LF ends lines", ":K\nfirst\nsecond\n", "K", "first\r\nsecond"},
        {"lone CR ends lines", ":K\rfirst\rsecond\r", "K", "first\r\nsecond"},
        {"missing key", ":K\r\nx\r\n", "Other", "DEFAULT"},
        {"markup stays text", ":K\r\n<img src=x> & <a href=y>z</a>\r\n", "K", "<img src=x> & <a href=y>z</a>"},
        {"UTF-8 text and accented key", ":Écran.Größe\r\nTaille de l’écran\r\n", "écran.gRÖße", "Taille de l’écran"},
        {"Greek key in other case", ":ΤΙΤΛΟΣ\r\nx\r\n", "τιτλος", "x"},
        {"Cyrillic key in other case", ":Заголовок\r\nx\r\n", "ЗАГОЛОВОК", "x"},
        {"byte-order mark dropped", "\xEF\xBB\xBF:K\r\nx\r\n", "K", "x"},
        {"Windows-1252 file", ":K\xC9\r\nCaf\xE9 \x80 \x96 ok\r\n", "K\xC3\xA9", "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x93 ok"},
    };
    for (const LookupCase& c : cases) {
        const MessageTable table = Loaded(c.file);
        EXPECT_TRUE(table.Loaded()) << c.name;
        EXPECT_EQ(table.LookupMessage(c.key, "DEFAULT"), c.expected) << c.name;
    }
}

TEST(Messages, EveryEntryOfALongFileIsKept) {
    std::string file = "; more than the first room of 121 entries\r\n";
    for (int i = 0; i < 300; ++i) file += ":Key" + std::to_string(i) + "\r\nText " + std::to_string(i) + "\r\n";
    const MessageTable table = Loaded(file);
    ASSERT_EQ(table.Entries().size(), 300U);
    EXPECT_EQ(table.LookupMessage("Key0", "-"), "Text 0");
    EXPECT_EQ(table.LookupMessage("key121", "-"), "Text 121");
    EXPECT_EQ(table.LookupMessage("KEY299", "-"), "Text 299");
}

TEST(Messages, FilesThatAreNoMessagesFileGiveTheDefaults) {
    const std::string hugeLine = ":K\r\n" + std::string(MaxMessagesLineBytes + 1, 'x') + "\r\n:L\r\ny\r\n";
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"no key line", "just a heading\r\nand a comment\r\n"},
        {"NUL bytes", std::string(":K\r\nx\0y\r\n", 9)},
        {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0:K\r\nx\r\n", 17)},
        {"a line of megabytes", hugeLine},
        {"larger than read", ":K\r\n" + std::string(MaxMessagesFileBytes, 'x')},
    };
    for (const auto& c : cases) {
        const MessageTable table = Loaded(c.file);
        EXPECT_FALSE(table.Loaded()) << c.name;
        EXPECT_EQ(table.LookupMessage("K", "DEFAULT"), "DEFAULT") << c.name;
        EXPECT_EQ(table.LookupMessage("L", "DEFAULT"), "DEFAULT") << c.name;
    }
}

TEST(Messages, NoFileGivesTheDefaults) {
    test::FakePlatform platform;
    MessageTable table;
    table.LoadMessages(platform, Path);
    EXPECT_FALSE(table.Loaded());
    EXPECT_EQ(table.LookupMessage("Message.Save", "Save changes?"), "Save changes?");
    EXPECT_TRUE(platform.errors.empty());
}

TEST(Messages, AKeyLineAloneMakesAnEmptyTable) {
    const MessageTable table = Loaded("heading\r\n:K\r\n");
    EXPECT_TRUE(table.Loaded());
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_EQ(table.LookupMessage("K", "DEFAULT"), "DEFAULT");
}

TEST(Utf8, ValidityAndFolding) {
    EXPECT_TRUE(IsValidUtf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    for (const std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE9t\xE9", "\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
    EXPECT_EQ(FoldCase("ÀÉÎÕÜ ĀŁŽ ΑΣΩ Ά ς ЁЖЯ Ѡ ԱՖ ẞ ＡＺ"), "àéîõü āłž ασω ά σ ёжя ѡ աֆ ß ａｚ");
    EXPECT_EQ(FoldCase("×÷ ß ı"), "×÷ ß ı");
}

}  // namespace
}  // namespace tpb
