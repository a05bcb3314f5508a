/*
 * Tests how the current configuration name is found from a CurrentLC file, first in the data
 * folder and then in the keyboard folder, how a configuration file is read into lines whose first
 * is the key cap set, how files that are not short valid text are rejected, and how choices are
 * listed from the keyboard folder. The fixture sets the keyboard's TPBPath setting before deriving
 * the folders; WithoutKeyboard erases it and derives them again so the fixture's folders follow
 * the change.
 */
#include <gtest/gtest.h>

#include <optional>

#include "settings/Configurations.h"
#include "support/FakePlatform.h"

namespace tpb {
namespace {

constexpr const char* DataFolder = "/home/user/.local/share/Tapboard/";
constexpr const char* KeyboardFolder = "/opt/tapboard/";
constexpr const char* ProgramFolder = "/opt/tpbdesigner/";

struct Configurations : ::testing::Test {
    Configurations() {
        platform.settings[{"Tapboard", "Settings", "TPBPath"}] = KeyboardFolder;
        folders = DeriveFolders(platform, tips);
    }
    // Tapboard not installed: no keyboard folder.
    void WithoutKeyboard() {
        platform.settings.erase({"Tapboard", "Settings", "TPBPath"});
        folders = DeriveFolders(platform, tips);
    }
    test::FakePlatform platform;
    TooltipOptions tips;
    Folders folders;
};

TEST_F(Configurations, CurrentNameSearchOrder) {
    using File = std::optional<std::string>;  // nothing: no such file
    struct Case {
        const char* what;
        File inData;
        File inKeyboard;
        std::string name;
    } cases[] = {
        {"the data folder wins", "Alpha\r\nrest", "Beta\n", "Alpha.lc"},
        {"else the keyboard folder", std::nullopt, "Beta\n", "Beta.lc"},
        {"an empty first line is no configuration", "\nAlpha", "Beta\n", ""},
        {"an empty file is no configuration", "", "Beta\n", ""},
        {"a file that is not text is passed over", std::string("A\0B", 3), "Beta", "Beta.lc"},
        {"none anywhere", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        platform.files.clear();
        if (c.inData) platform.files[std::string(DataFolder) + "CurrentLC"] = *c.inData;
        if (c.inKeyboard) platform.files[std::string(KeyboardFolder) + "CurrentLC"] = *c.inKeyboard;
        EXPECT_EQ(FindCurrentConfigurationName(platform, folders), c.name) << c.what;
    }
}

TEST_F(Configurations, NoKeyboardFolderLooksOnlyInTheDataFolder) {
    WithoutKeyboard();
    platform.files[std::string(ProgramFolder) + "CurrentLC"] = "Beta\n";
    // With no keyboard folder only the data folder is searched, so the program folder's CurrentLC
    // is ignored.
    EXPECT_EQ(FindCurrentConfigurationName(platform, folders), "");
    platform.files[std::string(DataFolder) + "CurrentLC"] = "Alpha\n";
    EXPECT_EQ(FindCurrentConfigurationName(platform, folders), "Alpha.lc");
}

TEST_F(Configurations, CurrentConfigurationFromTheDataFolderOrElseTheLookupFolder) {
    platform.files[std::string(DataFolder) + "CurrentLC"] = "Home";
    // Lines end at CR, LF or CRLF, a CRLF counting once, so this splits into Caps\Big\, 2, 3, 4,
    // 5, 6 and 7 and lines[5] is 6; displayName is the file name without ".lc".
    platform.files[std::string(KeyboardFolder) + "Home.lc"] = "Caps\\Big\\\r2\r3\n4\r\n5\n6\n7\n";
    Configuration c = ReadCurrentConfiguration(platform, folders);
    EXPECT_EQ(c.fileName, "Home.lc");
    EXPECT_EQ(c.displayName, "Home");
    EXPECT_EQ(c.KeyCapSet(), "Caps\\Big\\");
    EXPECT_EQ(c.lines[1], "2");
    EXPECT_EQ(c.lines[5], "6");

    // A copy in the data folder takes precedence over the lookup folder's; it has one line, so
    // lines past it read as empty.
    platform.files[std::string(DataFolder) + "Home.lc"] = "Mine/";
    c = ReadCurrentConfiguration(platform, folders);
    EXPECT_EQ(c.KeyCapSet(), "Mine/");
    EXPECT_EQ(c.lines[1], "");
}

TEST_F(Configurations, CurrentConfigurationWhoseFileIsMissing) {
    platform.files[std::string(DataFolder) + "CurrentLC"] = "Gone";
    const Configuration c = ReadCurrentConfiguration(platform, folders);
    // The name from CurrentLC is kept even when its file is missing, while the contents stay
    // empty.
    EXPECT_EQ(c.fileName, "Gone.lc");
    EXPECT_EQ(c.KeyCapSet(), "");
}

// Whatever a configuration file holds, reading it ends, and a file that is
// not a short text gives an empty configuration.
TEST_F(Configurations, HostileFilesGiveAnEmptyConfiguration) {
    // A line of exactly MaxConfigurationLine bytes is accepted; one byte more, a multi-megabyte
    // line anywhere, a file past MaxConfigurationBytes, NUL bytes or malformed UTF-8 rejects the
    // whole file, while a leading byte-order mark is dropped.
    const std::string lineOfMax(MaxConfigurationLine, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::string keyCapSet;
    } cases[] = {
        {"plain", "Caps/\n", "Caps/"},
        {"a byte-order mark", "\xEF\xBB\xBF" "Caps/\n", "Caps/"},
        {"UTF-8 names", "T\xC3\xA4sten/\n", "T\xC3\xA4sten/"},
        {"a line of the longest length", lineOfMax + "\n", lineOfMax},
        {"a line one byte longer", lineOfMax + "x\n", ""},
        {"a line of megabytes after line 1", "Caps/\n" + std::string(3 << 20, 'x'), ""},
        {"larger than a configuration can be", "Caps/\n" + std::string(MaxConfigurationBytes, '\n'), ""},
        {"NUL bytes", std::string("Caps/\0\n", 7), ""},
        {"binary", "GIF89a\x01\x02\x03\xFF\xFE", ""},
        {"invalid UTF-8", "Caps\xE4/\n", ""},
        {"an overlong form", "Caps\xC0\xAF/\n", ""},
        {"a cut-off sequence at the end", "Caps/\xE2\x82", ""},
    };
    platform.files[std::string(DataFolder) + "CurrentLC"] = "Evil";
    for (const Case& c : cases) {
        // The same bytes as the current configuration and as one chosen from
        // the list.
        platform.files.erase(std::string(KeyboardFolder) + "Evil.lc");
        platform.files[std::string(DataFolder) + "Evil.lc"] = c.bytes;
        // EXPECT_TRUE on a comparison prints only the case label on failure, not the bytes, which
        // run to megabytes.
        EXPECT_TRUE(ReadCurrentConfiguration(platform, folders).KeyCapSet() == c.keyCapSet) << c.what;
        platform.files.erase(std::string(DataFolder) + "Evil.lc");
        platform.files[std::string(KeyboardFolder) + "Evil.lc"] = c.bytes;
        const std::optional<std::string> chosen = ReadConfigurationKeyCapSet(platform, folders, "Evil.lc");
        // A rejected file gives no value at all, not an empty string.
        EXPECT_EQ(chosen.has_value(), !c.keyCapSet.empty()) << c.what;
        EXPECT_TRUE(chosen.value_or("") == c.keyCapSet) << c.what;
    }
}

TEST_F(Configurations, ListFromTheKeyboardFolderOnly) {
    platform.files[std::string(KeyboardFolder) + "Home.lc"] = "a";
    platform.files[std::string(KeyboardFolder) + "Away.lc"] = "b";
    platform.files[std::string(KeyboardFolder) + "CurrentLC"] = "Home";
    platform.files[std::string(KeyboardFolder) + "notes.txt"] = "";
    platform.files[std::string(KeyboardFolder) + "sub/Deep.lc"] = "";
    platform.files[std::string(DataFolder) + "Data.lc"] = "";
    // Only files ending in .lc directly in the keyboard folder are listed, named without the
    // ending and in name order; CurrentLC, other endings, subfolders and the data folder are left
    // out, and with no keyboard folder the list is empty.
    EXPECT_EQ(ListConfigurations(platform, folders),
              (std::vector<ConfigurationChoice>{{"Away", "Away.lc"}, {"Home", "Home.lc"}}));
    WithoutKeyboard();
    platform.files[std::string(ProgramFolder) + "Own.lc"] = "";
    EXPECT_TRUE(ListConfigurations(platform, folders).empty());
}

// Files copied from another system may end in ".LC" or ".Lc": they are
// configurations too, and the one chosen is read from its own file.
TEST_F(Configurations, EndingsInAnyLetterCase) {
    platform.files[std::string(KeyboardFolder) + "Upper.LC"] = "Upper/";
    platform.files[std::string(KeyboardFolder) + "Mixed.Lc"] = "Mixed/";
    platform.files[std::string(KeyboardFolder) + "lower.lc"] = "lower/";
    platform.files[std::string(KeyboardFolder) + "Other.lcx"] = "";
    platform.files[std::string(KeyboardFolder) + "NoDot.LC.txt"] = "";
    platform.files[std::string(KeyboardFolder) + "LC"] = "";
    const std::vector<ConfigurationChoice> choices = ListConfigurations(platform, folders);
    // Any letter case of the ending counts and is dropped from the name, but the order is by byte,
    // so capitals come first; a longer ending, a later dot or a bare LC file is not a
    // configuration.
    EXPECT_EQ(choices,
              (std::vector<ConfigurationChoice>{{"Mixed", "Mixed.Lc"}, {"Upper", "Upper.LC"}, {"lower", "lower.lc"}}));
    for (const ConfigurationChoice& choice : choices) {
        EXPECT_EQ(ReadConfigurationKeyCapSet(platform, folders, choice.fileName), choice.name + "/") << choice.fileName;
    }
}

}  // namespace
}  // namespace tpb
