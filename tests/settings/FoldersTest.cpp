/*
 * Tests how settings text becomes a boolean and back, how DeriveFolders fills the tooltip options
 * from the stored settings, and how it builds the folder paths: program folder, keyboard folder
 * from the keyboard's TPBPath setting, the lookup folder chosen between them, and the data
 * folders. Each test builds its own FakePlatform, so nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include "settings/Folders.h"
#include "support/FakePlatform.h"

namespace tpb {
namespace {

TEST(Settings, TextToBool) {
    struct Case {
        const char* text;
        bool value;
    } cases[] = {
        {"True", true},     {"TRUE", true},     {"true", true},    {"False", false},   {"fAlSe", false},
        {"0", false},       {"1", true},        {"-1", true},      {"2.5", true},      {" 0 ", false},
        {"0.0", false},     {"-0", false},      {".5", true},      {"1e3", true},      {"0E5", false},
        {"", false},        {"yes", false},     {"Truex", false},  {" True", false},   {"1e", false},
        {".", false},       {"0x10", false},    {"nan", false},    {"inf", false},     {"1 2", false},
    };
    // True and False match in any letter case; other text is read as a number, true only when it
    // is a complete non-zero decimal, so -1, .5 and 1e3 are true, zero in any form is false, and a
    // word, trailing text, hex, nan, inf or an empty string is false.
    for (const Case& c : cases) EXPECT_EQ(TextToBool(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
    EXPECT_TRUE(TextToBool(BoolToText(true)));
    EXPECT_FALSE(TextToBool(BoolToText(false)));
}

// The stored tooltip options as start-up reads them: a missing option is on.
TEST(Settings, TooltipOptionsFromTheStore) {
    // Stored text that does not read as true, such as maybe or an empty string, turns an option
    // off.
    struct Case {
        const char* tips;     // nullptr: not stored
        const char* keyTips;  // nullptr: not stored
        bool showTips, showKeyTips;
    } cases[] = {
        {nullptr, nullptr, true, true}, {"False", "True", false, true}, {"fALSE", nullptr, false, true},
        {"0", "-1", false, true},       {"maybe", "", false, false},    {"True", "FALSE", true, false},
    };
    for (const Case& c : cases) {
        test::FakePlatform platform;
        if (c.tips != nullptr) platform.settings[{"TPBDesigner", "Settings", "Tips"}] = c.tips;
        if (c.keyTips != nullptr) platform.settings[{"TPBDesigner", "Settings", "KeyTips"}] = c.keyTips;
        TooltipOptions tips;
        DeriveFolders(platform, tips);
        EXPECT_EQ(tips.showToolTips, c.showTips) << (c.tips ? c.tips : "(none)");
        EXPECT_EQ(tips.showKeyToolTips, c.showKeyTips) << (c.keyTips ? c.keyTips : "(none)");
    }
}

TEST(Settings, FoldersFromTheKeyboardSettingOrTheProgramFolder) {
    test::FakePlatform platform;
    TooltipOptions tips;
    // Without a TPBPath setting the keyboard folder stays empty and the lookup folder falls back
    // to the program folder, which gets a trailing separator and holds the help and messages
    // files; DeriveFolders also stores the program folder as TPBDPath.
    platform.programFolder = "/opt/tpb";
    Folders f = DeriveFolders(platform, tips);
    EXPECT_EQ(f.ProgramFolder, "/opt/tpb/");
    EXPECT_EQ(f.KeyboardFolder, "");
    EXPECT_EQ(f.LookupFolder, "/opt/tpb/");
    EXPECT_EQ(f.HelpFile, "/opt/tpb/TPBDesigner.html");
    EXPECT_EQ(f.MessagesFile, "/opt/tpb/Messages-TPBD.txt");
    EXPECT_EQ(f.KeyboardDataFolder, "/home/user/.local/share/Tapboard/");
    EXPECT_EQ(f.DocumentsFolder, "/home/user/Documents");
    EXPECT_EQ(f.WindowsDirectory, "");
    EXPECT_EQ((platform.settings[{"TPBDesigner", "Settings", "TPBDPath"}]), "/opt/tpb/");

    platform.programFolder = "/";  // a root folder gets no second separator
    // Once TPBPath is set, the lookup folder is the keyboard folder.
    platform.settings[{"Tapboard", "Settings", "TPBPath"}] = "/opt/tapboard/";
    f = DeriveFolders(platform, tips);
    EXPECT_EQ(f.ProgramFolder, "/");
    EXPECT_EQ(f.KeyboardFolder, "/opt/tapboard/");
    EXPECT_EQ(f.LookupFolder, "/opt/tapboard/");
    EXPECT_EQ((platform.settings[{"TPBDesigner", "Settings", "TPBDPath"}]), "/");
    // The keyboard's own setting is only read.
    EXPECT_EQ((platform.settings[{"Tapboard", "Settings", "TPBPath"}]), "/opt/tapboard/");
}

TEST(Settings, KeyboardFolderWithWindowsSeparatorsOrNoSeparatorAtTheEnd) {
    test::FakePlatform platform;
    TooltipOptions tips;
    // Backslashes become forward slashes, and a missing trailing separator is added.
    platform.settings[{"Tapboard", "Settings", "TPBPath"}] = "\\opt\\tapboard\\";
    EXPECT_EQ(DeriveFolders(platform, tips).KeyboardFolder, "/opt/tapboard/");
    platform.settings[{"Tapboard", "Settings", "TPBPath"}] = "/opt/tapboard";
    EXPECT_EQ(DeriveFolders(platform, tips).LookupFolder, "/opt/tapboard/");
}

// Without a data folder nothing is looked for, or written, at the top of
// the file system.
TEST(Settings, NoDataFolderGivesNoKeyboardDataFolder) {
    test::FakePlatform platform;
    platform.appData = "";
    TooltipOptions tips;
    const Folders f = DeriveFolders(platform, tips);
    EXPECT_EQ(f.KeyboardDataFolder, "");
    EXPECT_EQ(f.RecoveryFolder, "");
}

}  // namespace
}  // namespace tpb
