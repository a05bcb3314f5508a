// File > "New From Template ..." and "Save As Template ...".
#include <gtest/gtest.h>

#include <algorithm>

#include "support/ProgramFixture.h"
#include "support/TempFolder.h"

namespace tpb {
namespace {

// The templates that ship with the program, as kept in the repository.
const std::string Shipped = TPB_TEST_DATA "/../../resources/templates/";
const std::string OwnFolder = "/home/user/.local/share/TPBDesigner/templates/";

struct Templates : test::StartedProgram {
    frmSelectKeys& m() { return program->main; }
    // A shipped template, copied where the fake program folder keeps them.
    void Ship(const std::string& stem, const std::string& folder = "/opt/tpbdesigner/templates/") {
        platform.files[folder + stem + ".cfg"] = test::Contents(Shipped + stem + ".cfg");
    }
    // The names the chooser showed last; it is cancelled unless `choose`.
    std::vector<std::string> Choose(std::optional<int> choose = std::nullopt) {
        platform.listAnswers.push_back(choose);
        const std::size_t shown = platform.listDialogs.size();
        m().mnuFileNewTemplate.UserClick();
        return platform.listDialogs.size() > shown ? platform.listDialogs.back().entries : std::vector<std::string>{};
    }
    int VisibleKeys() const {
        return static_cast<int>(std::count_if(program->doc.keys.begin(), program->doc.keys.end(),
                                              [](const LayoutKey& k) { return k.Visible(); }));
    }
};

TEST(TemplateCommands, ShippedTemplatesComeFirstThenTheUsersOwn) {
    Templates t;
    for (const char* stem : {"numeric-pad", "compact", "arrows-and-editing", "full-keyboard"}) t.Ship(stem);
    t.platform.files["/opt/tpbdesigner/templates/zz-extra.cfg"] = "";
    t.platform.files["/opt/tpbdesigner/templates/notes.txt"] = "";
    t.platform.files[OwnFolder + "Mine.CFG"] = "";
    t.platform.files[OwnFolder + "Alpha.cfg"] = "";
    EXPECT_EQ(t.Choose(),
              (std::vector<std::string>{"Full keyboard", "Compact keyboard", "Numeric pad", "Arrows and editing keys",
                                        "zz-extra", "Alpha (your own)", "Mine (your own)"}));
    EXPECT_EQ(t.platform.listDialogs.back().title, "New From Template");
    // Cancelled: nothing changed.
    EXPECT_EQ(t.VisibleKeys(), 0);
    EXPECT_TRUE(t.platform.messages.empty());
}

// An installed program in PREFIX/lib/tpbdesigner finds its templates in
// PREFIX/share/tpbdesigner/templates; a build tree keeps them beside it.
TEST(TemplateCommands, AnInstalledProgramLooksInTheSharedDataFolder) {
    Templates t;
    t.platform.programFolder = "/usr/lib/tpbdesigner/";
    t.Ship("compact", "/usr/share/tpbdesigner/templates/");
    EXPECT_EQ(ShippedTemplatesFolder(t.platform, "/usr/lib/tpbdesigner/"), "/usr/share/tpbdesigner/templates/");
    t.p().folders.ProgramFolder = "/usr/lib/tpbdesigner/";
    EXPECT_EQ(t.Choose(), std::vector<std::string>{"Compact keyboard"});
}

// Each template opens as a new layout with its keys: untitled, so Save asks
// where; unchanged; no recent file and nothing to cancel.
TEST(TemplateCommands, EachTemplateOpensAsAnUntitledLayoutWithItsKeys) {
    const std::pair<const char*, int> cases[] = {
        {"full-keyboard", 79}, {"compact", 51}, {"numeric-pad", 17}, {"arrows-and-editing", 10}};
    for (const auto& [stem, keys] : cases) {
        SCOPED_TRACE(stem);
        Templates t;
        t.Ship(stem);
        t.m().mnuFileRecentClear.UserClick();
        t.Choose(0);
        EXPECT_TRUE(t.platform.messages.empty());
        EXPECT_EQ(t.VisibleKeys(), keys);
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            EXPECT_EQ(t.m().chkKey[k].Value() != 0, t.p().doc.keys[k].Visible()) << k;
        }
        EXPECT_EQ(t.p().doc.FileName, "");
        EXPECT_FALSE(t.p().doc.Changed);
        EXPECT_FALSE(t.m().mnuFileCancel.Enabled());
        EXPECT_TRUE(t.m().Recent().Files().empty());
        EXPECT_EQ(t.m().Me.Caption().find(".cfg"), std::string::npos);
        t.m().mnuFileSave.UserClick();
        EXPECT_EQ(t.platform.dialogs.size(), 1u);
    }
}

TEST(TemplateCommands, UnsavedChangesAreAskedAboutBeforeTheChooser) {
    Templates t;
    t.Ship("compact");
    t.m().chkKey[14].SetValue(1);
    ASSERT_TRUE(t.p().doc.Changed);
    t.platform.answers.push_back(MsgResult::Cancel);
    EXPECT_TRUE(t.Choose(0).empty());
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Save changes?");
    EXPECT_EQ(t.VisibleKeys(), 1);
    // "No" throws the change away and opens the template.
    t.platform.listAnswers.clear();
    t.platform.answers.push_back(MsgResult::No);
    t.Choose(0);
    EXPECT_EQ(t.VisibleKeys(), 51);
}

TEST(TemplateCommands, NoTemplatesOrABrokenOneSaySo) {
    Templates t;
    t.Place(14, 100, 100, 600, 400);
    t.p().doc.Changed = false;
    EXPECT_TRUE(t.Choose(0).empty());
    ASSERT_EQ(t.platform.messages.size(), 1u);
    // Where they were looked for: the share folder of a program in
    // PREFIX/tpbdesigner, and the user's own.
    EXPECT_EQ(t.platform.messages[0].text,
              "No layout templates were found.\n\n/share/tpbdesigner/templates/\n" + OwnFolder);
    EXPECT_EQ(t.VisibleKeys(), 1);
    // A template that is no layout file: the error names it and why, and the
    // layout is left as New leaves it (it had no file to go back to).
    t.platform.files["/opt/tpbdesigner/templates/broken.cfg"] = "3\r\nnot a layout\r\n";
    t.platform.listAnswers.clear();
    t.Choose(0);
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_EQ(t.platform.messages[1].text.rfind("Error reading User Configuration file.\n\n"
                                                "/opt/tpbdesigner/templates/broken.cfg\n",
                                                0),
              0u);
    EXPECT_EQ(t.p().doc.FileName, "");
}

TEST(TemplateCommands, SaveAsTemplateWritesACopyIntoTheUsersTemplates) {
    Templates t;
    t.Place(14, 100, 100, 600, 400);
    t.platform.dialogAnswers.push_back("/docs/keys.cfg");
    t.m().mnuFileSaveAs.UserClick();
    t.m().chkKey[15].SetValue(1);
    ASSERT_TRUE(t.p().doc.Changed);
    // The dialog opens in the templates folder, with the layout's name.
    t.platform.dialogAnswers.push_back(OwnFolder + "Two keys");
    t.m().mnuFileSaveTemplate.UserClick();
    ASSERT_EQ(t.platform.dialogs.size(), 2u);
    EXPECT_EQ(t.platform.dialogs[1].folder, OwnFolder);
    EXPECT_EQ(t.platform.dialogs[1].fileName, "keys.cfg");
    EXPECT_EQ(t.platform.folders.count(OwnFolder), 1u);
    // ".cfg" added; the layout keeps its own file and its change.
    ASSERT_EQ(t.platform.files.count(OwnFolder + "Two keys.cfg"), 1u);
    EXPECT_EQ(t.p().doc.FileName, "/docs/keys.cfg");
    EXPECT_TRUE(t.p().doc.Changed);
    EXPECT_EQ(t.m().Recent().Files(), std::vector<std::string>{"/docs/keys.cfg"});
    EXPECT_EQ(t.Choose(), std::vector<std::string>{"Two keys (your own)"});
    // It opens with both keys, untitled.
    t.platform.answers.push_back(MsgResult::No);
    t.Choose(0);
    EXPECT_EQ(t.VisibleKeys(), 2);
    EXPECT_EQ(t.p().doc.FileName, "");
    // A name that becomes an existing file asks first; "No" writes nothing.
    t.platform.files[OwnFolder + "Two keys.cfg"] = "kept";
    t.platform.dialogAnswers.push_back(OwnFolder + "Two keys");
    t.platform.answers.push_back(MsgResult::No);
    t.m().mnuFileSaveTemplate.UserClick();
    EXPECT_EQ(t.platform.messages.back().text, OwnFolder + "Two keys.cfg already exists.\nDo you want to replace it?");
    EXPECT_EQ(t.platform.files[OwnFolder + "Two keys.cfg"], "kept");
}

TEST(TemplateCommands, SaveAsTemplateReportsAFolderThatCannotBeMade) {
    Templates t;
    t.platform.unwritableFolders.insert(OwnFolder);
    t.m().mnuFileSaveTemplate.UserClick();
    EXPECT_TRUE(t.platform.dialogs.empty());
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "Error writing User Configuration file.\n\n" + OwnFolder + "\nPermission denied");
}

}  // namespace
}  // namespace tpb
