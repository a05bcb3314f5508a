/*
 * Checks how a messages file becomes a lookup table: each test hands bytes to
 * MessageTable::LoadMessages through a FakePlatform, then asks LookupMessage for keys written in
 * another letter case, with a default to fall back on. Between them the cases fix the file format
 * (colon key lines, text lines trimmed of blanks, the first entry of a key wins), the encodings
 * that are read, the table's growth past its first size, and the single standard-error line
 * written when a file exists but is not used. The last two tests check the UTF-16 conversion,
 * UTF-8 validity and case folding of texts/Utf8.h.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/FakePlatform.h"
#include "support/TempFolder.h"
#include "texts/Messages.h"
#include "texts/Utf8.h"

namespace tpb {
namespace {

// Every in-memory case is stored under this one path, so the file Loaded puts in place is always
// the one LoadMessages opens; AFileNotUsedSaysWhy also looks for this path in the error text.
constexpr const char* Path = "/opt/tpbdesigner/Messages-TPBD.txt";

// The table of a messages file with these bytes; what went to standard
// error goes to `errors`.
MessageTable Loaded(const std::string& bytes, std::vector<std::string>* errors = nullptr) {
    // A fresh platform for each call, so no file and no error line carries over from one case to
    // the next; the errors are copied out before the platform is destroyed at return.
    test::FakePlatform platform;
    platform.files[Path] = bytes;
    MessageTable table;
    table.LoadMessages(platform, Path);
    if (errors != nullptr) *errors = platform.errors;
    return table;
}

// Shared by the two table-driven tests; the name is only printed when a case fails.
struct LookupCase {
    const char* name;
    std::string file;
    std::string key;
    std::string expected;  // the default is "DEFAULT"
};

// Cases that fix edge rules: a blank after a key belongs to the key, so "Message.Save" misses and
// "message.save " hits; only blanks are trimmed from text, never tabs; the lines of one text are
// joined with CR LF whatever ended them in the file; an empty line keeps a trailing CR LF; a key
// followed at once by another key, or an empty first entry, gives the default even when a later
// entry has the same key.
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
        // Loaded() is true for every one of these files, also where the lookup misses and the
        // default comes back.
        EXPECT_TRUE(table.Loaded()) << c.name;
        EXPECT_EQ(table.LookupMessage(c.key, "DEFAULT"), c.expected) << c.name;
    }
}

// 300 entries pass the 121 named in the heading; the heading is not a key line and adds no entry,
// so exactly 300 are kept. Lookups at 0, 121 and 299, each in another letter case, check entries
// before, at and after that boundary.
TEST(Messages, EveryEntryOfALongFileIsKept) {
    std::string file = "; more than the first room of 121 entries\r\n";
    for (int i = 0; i < 300; ++i) file += ":Key" + std::to_string(i) + "\r\nText " + std::to_string(i) + "\r\n";
    const MessageTable table = Loaded(file);
    ASSERT_EQ(table.Entries().size(), 300U);
    EXPECT_EQ(table.LookupMessage("Key0", "-"), "Text 0");
    EXPECT_EQ(table.LookupMessage("key121", "-"), "Text 121");
    EXPECT_EQ(table.LookupMessage("KEY299", "-"), "Text 299");
}

// The text of a file as an editor saves it in UTF-16, with its byte-order
// mark.
std::string Utf16File(std::u16string_view text, bool bigEndian) {
    // The byte-order mark comes first, then each code unit split into its high and low byte in the
    // order the flag asks: unit 0x1234 gives bytes 34 12 little-endian and 12 34 big-endian. A
    // character outside the basic plane is already two units in a u16string, so its pair is
    // written as it stands.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Files that other editors and tools make, each a messages file.
TEST(Messages, FilesOfEveryKindAreRead) {
    // The heading before the first key and the blanks around the text must be handled in both byte
    // orders; `german` is the expected UTF-8 text with those blanks trimmed.
    const std::u16string unicode = u"Überschrift\r\n:Message.Save\r\n Änderungen speichern? 😀 \r\n:Last\r\nx\r\n";
    const std::string german = "\xC3\x84nderungen speichern? \xF0\x9F\x98\x80";
    // The same line serves as a comment that must be skipped and as a text that must come back
    // whole.
    const std::string longLine(70000, '#');
    const LookupCase cases[] = {
        {"UTF-16, little-endian", Utf16File(unicode, false), "message.save", german},
        {"UTF-16, big-endian", Utf16File(unicode, true), "MESSAGE.SAVE", german},
        {"UTF-16 with a NUL character", Utf16File(std::u16string(u":K\r\na\0b\r\n", 9), false), "K", "ab"},
        {"NUL byte in a comment line", std::string("heading\0 here\r\n:K\r\nx\r\n", 22), "K", "x"},
        {"NUL byte in a text", std::string(":K\r\nx\0y\r\n", 9), "K", "xy"},
        {"NUL byte in a key", std::string(":K\0\r\nx\r\n", 8), "K", "x"},
        {"70,000-character comment line", longLine + "\r\n:K\r\nx\r\n", "K", "x"},
        {"70,000-character text line", ":K\r\n" + longLine + "\r\n", "K", longLine},
    };
    // Unlike LookupsOfOneFile, these also demand an empty error list: an unusual encoding or a NUL
    // byte is read without complaint, and the cases show NUL bytes simply dropped, so "x\0y" gives
    // "xy".
    for (const LookupCase& c : cases) {
        std::vector<std::string> errors;
        const MessageTable table = Loaded(c.file, &errors);
        EXPECT_TRUE(table.Loaded()) << c.name;
        EXPECT_EQ(table.LookupMessage(c.key, "DEFAULT"), c.expected) << c.name;
        EXPECT_TRUE(errors.empty()) << c.name;
    }
}

// A large file with many entries: more than 4 MB and a quarter of a million
// entries, each found by its key. Looking up every entry would take far
// longer than the test's time limit if each lookup walked the table.
TEST(Messages, ALargeFileIsReadWholeAndEveryKeyIsFound) {
    constexpr int Count = 250000;
    std::string file;
    for (int i = 0; i < Count; ++i) file += ":Key." + std::to_string(i) + "\r\nText " + std::to_string(i) + "\r\n";
    // Later entries with the same keys never count.
    for (int i = 0; i < Count; i += 1000) file += ":KEY." + std::to_string(i) + "\r\nlater\r\n";
    // Guards the premise stated above: an entry with a six-digit number takes 26 bytes, so the
    // whole file passes 5,000,000 bytes.
    ASSERT_GT(file.size(), 5'000'000U);
    const MessageTable table = Loaded(file);
    ASSERT_TRUE(table.Loaded());
    // 250,000 plus the 250 later entries for 0, 1000, ..., 249000: the duplicates are stored too,
    // though no lookup returns them.
    ASSERT_EQ(table.Entries().size(), static_cast<std::size_t>(Count + Count / 1000));
    // ASSERT rather than EXPECT, so one failure stops the loop instead of printing up to 250,000
    // messages.
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(table.LookupMessage("key." + std::to_string(i), "-"), "Text " + std::to_string(i)) << i;
    }
    // One past the last number: a missing key still gives the default in a table this large.
    EXPECT_EQ(table.LookupMessage("Key.250000", "-"), "-");
}

// Files of as many entries as fill the table's first room, one more, and
// many: every entry is kept, the first of two with the same key decides,
// and a key line at the very end starts no entry.
TEST(Messages, EveryEntryIsKeptAndTheFirstOfAKeyDecides) {
    for (const int entries : {1, 121, 122, 243, 50000}) {
        std::string file;
        for (int i = 0; i < entries; ++i) file += ":K" + std::to_string(i) + "\nfirst " + std::to_string(i) + "\n";
        // This entry differs from the last key only in letter case, so it matches it after
        // folding; it is stored, hence entries + 1, yet "first" still wins. The ":Last" line ends
        // the file with no text line and adds no entry.
        file += ":k" + std::to_string(entries - 1) + "\nlater\n";
        file += ":Last\n";
        const MessageTable table = Loaded(file);
        ASSERT_EQ(table.Entries().size(), static_cast<std::size_t>(entries + 1)) << entries;
        // For entries = 1 all three indexes are 0, so the same key is checked three times.
        for (const int i : {0, entries / 2, entries - 1}) {
            EXPECT_EQ(table.LookupMessage("k" + std::to_string(i), "-"), "first " + std::to_string(i)) << entries;
        }
        EXPECT_EQ(table.LookupMessage("Last", "DEFAULT"), "DEFAULT") << entries;
    }
}

// A file that is there but not used says why on standard error.
TEST(Messages, AFileNotUsedSaysWhy) {
    const struct {
        const char* name;
        std::string file;
        std::string why;
    } cases[] = {
        {"empty", "", "it is empty"},
        {"no key line", "just a heading\r\nand a comment\r\n", "holds no messages"},
        {"only NUL bytes", std::string(4, '\0'), "holds no messages"},
        {"binary",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0:K\r\nx\r\n",
                     17),
         "holds no messages"},
    };
    // Each unused file leaves Loaded() false, falls back to the default, and writes exactly one
    // error line that names both the path and the reason. The binary case holds a well-formed
    // entry after its first bytes and must still be refused.
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        const MessageTable table = Loaded(c.file, &errors);
        EXPECT_FALSE(table.Loaded()) << c.name;
        EXPECT_EQ(table.LookupMessage("K", "DEFAULT"), "DEFAULT") << c.name;
        ASSERT_EQ(errors.size(), 1U) << c.name;
        EXPECT_NE(errors[0].find(Path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    }
}

TEST(Messages, AnUnreadableFileSaysWhy) {
    test::TempFolder folder;
    const std::string path = folder / "Messages-TPBD.txt";
    // A folder where the file should be, read through realFiles so that the real file system's
    // answer reaches LoadMessages.
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    test::FakePlatform platform;
    platform.realFiles = true;
    MessageTable table;
    table.LoadMessages(platform, path);
    EXPECT_FALSE(table.Loaded());
    ASSERT_EQ(platform.errors.size(), 1U);
    EXPECT_NE(platform.errors[0].find("could not be read (not a regular file)"), std::string::npos)
        << platform.errors[0];
}

// A file larger than the memory the program may take is not read, and
// standard error says so. The child process that reads it has its memory
// limited; AddressSanitizer reserves far more address space than any such
// limit allows.
TEST(Messages, AFileTooLargeForTheMemorySaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
#else
    test::TempFolder folder;
    const std::string path = folder / "Messages-TPBD.txt";
    test::Put(path, ":K\r\nx\r\n");
    // A sparse file: it takes no room on the disk.
    constexpr off_t Size = 1024L * 1024 * 1024;
    // truncate grows the small file to 1 GiB with no data written, which the child is then unable
    // to read into memory.
    ASSERT_EQ(::truncate(path.c_str(), Size), 0);
    // The memory limit is set in a forked child so the test process keeps its own address space;
    // the child reports by exit code, because a gtest assertion there would not reach the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // The child's present size (the first field of statm, pages of the whole program, times
        // the page size) plus 256 MiB: enough for ordinary work, not for a 1 GiB file.
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (256 << 20);
        const rlimit memory{limit, limit};
        // Exit code 2 marks a failed setrlimit, apart from 1 for a wrong outcome; the parent takes
        // either as a failure.
        if (::setrlimit(RLIMIT_AS, &memory) != 0) ::_exit(2);
        test::FakePlatform platform;
        platform.realFiles = true;
        MessageTable table;
        table.LoadMessages(platform, path);
        const bool said = platform.errors.size() == 1 &&
                          platform.errors[0].find("too large to read into memory") != std::string::npos;
        ::_exit(!table.Loaded() && said ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only when the child ended by exit, not by a signal, so that is
    // asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

// No file at all is not an error: the default comes back and standard error stays empty, unlike a
// file that is there but unused.
TEST(Messages, NoFileGivesTheDefaults) {
    test::FakePlatform platform;
    MessageTable table;
    table.LoadMessages(platform, Path);
    EXPECT_FALSE(table.Loaded());
    EXPECT_EQ(table.LookupMessage("Message.Save", "Save changes?"), "Save changes?");
    EXPECT_TRUE(platform.errors.empty());
}

TEST(Messages, AKeyLineAloneMakesAnEmptyTable) {
    // A key line at the very end starts no entry, yet the file still counts as loaded, unlike a
    // file with no key line at all.
    const MessageTable table = Loaded("heading\r\n:K\r\n");
    EXPECT_TRUE(table.Loaded());
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_EQ(table.LookupMessage("K", "DEFAULT"), "DEFAULT");
}

// Each unpaired surrogate, wherever it stands, becomes one replacement sequence and the unit after
// it is still converted; a lone byte at the end is dropped.
TEST(Utf8, Utf16) {
    const struct {
        const char* name;
        std::string bytes;
        bool bigEndian;
        std::string expected;
    } cases[] = {
        {"ASCII", std::string("a\0b\0", 4), false, "ab"},
        {"big-endian", std::string("\0a\0\xE9", 4), true, "a\xC3\xA9"},
        {"surrogate pair", std::string("\x3D\xD8\x00\xDE", 4), false, "\xF0\x9F\x98\x80"},
        {"high surrogate alone",
         std::string("\x3D\xD8"
                     "a\0",
                     4),
         false,
         "\xEF\xBF\xBD"
         "a"},
        {"high surrogate last", "\x3D\xD8", false, "\xEF\xBF\xBD"},
        {"low surrogate alone",
         std::string("\x00\xDE"
                     "a\0",
                     4),
         false,
         "\xEF\xBF\xBD"
         "a"},
        {"odd last byte", std::string("a\0b", 3), false, "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.bytes, c.bigEndian), c.expected) << c.name;
}

TEST(Utf8, ValidityAndFolding) {
    EXPECT_TRUE(IsValidUtf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    for (const std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE9t\xE9", "\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
    // Capitals of several scripts and full-width letters fold to small ones, the capital sharp s
    // to ß, and final sigma to σ.
    EXPECT_EQ(FoldCase("ÀÉÎÕÜ ĀŁŽ ΑΣΩ Ά ς ЁЖЯ Ѡ ԱՖ ẞ ＡＺ"), "àéîõü āłž ασω ά σ ёжя ѡ աֆ ß ａｚ");
    // Signs and letters with no other case come back unchanged.
    EXPECT_EQ(FoldCase("×÷ ß ı"), "×÷ ß ı");
}

}  // namespace
}  // namespace tpb
