#include <gtest/gtest.h>

#include "settings/Folders.h"
#include "support/FakePlatform.h"

namespace tpb {
namespace {

TEST(Settings, TextToBool) {
    struct Case {
        const char* text;
        bool value;
    } cases[] = {{"True", true}, {"TRUE", true}, {"true", true}, {"False", false}, {"fAlSe", false},
                 {"0", false},   {"1", true},    {"-1", true},   {"2.5", true},    {"", false},
                 {"yes", false}, {"Truex", false}, {"0.0", false}};
    for (const Case& c : cases) EXPECT_EQ(TextToBool(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
}

TEST(Settings, FoldersFromTheKeyboardSettingOrTheProgramFolder) {
    test::FakePlatform platform;
    TooltipOptions tips;
    platform.programFolder = "/opt/tpb";
    Folders f = DeriveFolders(platform, tips);
    EXPECT_EQ(f.ProgramFolder, "/opt/tpb/");
    EXPECT_EQ(f.LookupFolder, "/opt/tpb/");
    EXPECT_EQ(f.HelpFile, "/opt/tpb/TPBDesigner.html");
    EXPECT_EQ(f.MessagesFile, "/opt/tpb/Messages-TPBD.txt");
    EXPECT_EQ(f.KeyboardDataFolder, "/home/user/.local/share/Tapboard/");
    EXPECT_TRUE(tips.showToolTips);

    platform.programFolder = "/";  // a root folder gets no second separator
    platform.settings[{"Tapboard", "Settings", "TPBPath"}] = "/opt/tapboard/";
    f = DeriveFolders(platform, tips);
    EXPECT_EQ(f.ProgramFolder, "/");
    EXPECT_EQ(f.LookupFolder, "/opt/tapboard/");
    EXPECT_EQ((platform.settings[{"TPBDesigner", "Settings", "TPBDPath"}]), "/");
}

}  // namespace
}  // namespace tpb
