// Tapboard's configurations from the main window: the current one at
// start-up and "Key Caps" / "Configurations...".
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;

// The tests put CurrentLC, the file that names the current configuration, in DataFolder;
// KeyboardFolder holds the .lc files and the key cap pictures.
const std::string DataFolder = "/home/user/.local/share/Tapboard/";
const std::string KeyboardFolder = "/opt/tapboard/";

// A designer with Tapboard installed in KeyboardFolder, before start-up.
struct Installed : ProgramHarness {
    // The TPBPath setting under Tapboard's Settings section points the designer at KeyboardFolder;
    // it is set in the constructor so that Start already finds it.
    Installed() { platform.settings[{"Tapboard", "Settings", "TPBPath"}] = KeyboardFolder; }
    Program& p() { return *program; }
    // The "Configurations..." dialog, reached through the program so the tests drive the same
    // instance the menu opens.
    frmSelectLC& chooser() { return program->selectLC; }
};

// The menu item shows when a .lc file exists or CurrentLC names a configuration, even one whose
// file is missing; a CurrentLC holding only a line break counts as none.
TEST(ConfigurationCommands, ConfigurationsHiddenOnlyWhenThereIsNoneAnywhere) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        bool visible;
    } cases[] = {
        {"nothing", {}, false},
        {"a configuration in the keyboard folder", {{KeyboardFolder + "Home.lc", "x"}}, true},
        {"a current configuration only", {{DataFolder + "CurrentLC", "Home"}}, true},
        {"an empty current configuration", {{DataFolder + "CurrentLC", "\n"}}, false},
    };
    for (const Case& c : cases) {
        // A new harness for each case, so no file of one case is seen by the next.
        Installed h;
        h.platform.files = c.files;
        ASSERT_EQ(h.Start(), StartResult::Run);
        EXPECT_EQ(h.p().main.mnuOptionsLC.Visible(), c.visible) << c.what;
    }
}

// Traced: CurrentLC's first line "Home" picks Home.lc, whose first line "Big\" becomes the key cap
// set as written, backslash kept, while the picture is sought under Big/ in the keyboard folder.
TEST(ConfigurationCommands, CurrentConfigurationGivesTheKeyCapSet) {
    Installed h;
    h.platform.files[DataFolder + "CurrentLC"] = "Home\n";
    h.platform.files[KeyboardFolder + "Home.lc"] = "Big\\\n1\n";
    const std::string cap = KeyboardFolder + "Big/" + KeyCatalogue::CapName(0) + ".gif";
    // Only cap 0 is given a picture, so userLargeFound[0] turning true shows the set was read and
    // its folder searched.
    h.platform.pictureFiles[cap] = {24, 24};
    ASSERT_EQ(h.Start(), StartResult::Run);
    EXPECT_EQ(h.p().configuration.displayName, "Home");
    EXPECT_EQ(h.p().doc.ConfigKeyCapSet, "Big\\");
    ASSERT_TRUE(h.p().faces.userLargeFound[0]);
    EXPECT_EQ(h.p().faces.userLarge[0]->Source(), cap);
}

// An empty first line leaves the set empty, and the pictures are then sought straight in
// KeyboardFolder; the first file opened must be cap 0 there.
TEST(ConfigurationCommands, EmptyFirstLineLooksForKeyCapsInTheLookupFolder) {
    Installed h;
    // Written without a line break: the name is still read.
    h.platform.files[DataFolder + "CurrentLC"] = "Plain";
    h.platform.files[KeyboardFolder + "Plain.lc"] = "\nsecond line\n";
    const std::string cap = KeyboardFolder + KeyCatalogue::CapName(0) + ".gif";
    h.platform.pictureFiles[cap] = {24, 24};
    ASSERT_EQ(h.Start(), StartResult::Run);
    EXPECT_EQ(h.p().doc.ConfigKeyCapSet, "");
    ASSERT_FALSE(h.platform.opened.empty());
    EXPECT_EQ(h.platform.opened.front(), cap);
    ASSERT_TRUE(h.p().faces.userLargeFound[0]);
    EXPECT_EQ(h.p().faces.userLarge[0]->Source(), cap);
}

// The names are listed without their .lc ending, in sorted order, with the first selected.
TEST(ConfigurationCommands, ChooserListsSelectsFirstAndSitsOverTheMainWindow) {
    Installed h;
    h.platform.files[KeyboardFolder + "Work.lc"] = "W/";
    h.platform.files[KeyboardFolder + "Home.lc"] = "H/";
    // An entry is a line of a colon and the key, then a line of text; only the form and Cancel
    // have entries here, so lblSelect and OK keep their built-in captions.
    h.platform.files[h.platform.programFolder + "Messages-TPBD.txt"] =
        ":mnuOptionsSelectLC.Form\r\nKonfiguration\r\n:mnuOptionsSelectLC.Cancel\r\nAbbrechen\r\n";
    ASSERT_EQ(h.Start(), StartResult::Run);
    h.p().main.mnuOptionsLC.UserClick();

    frmSelectLC& c = h.chooser();
    ASSERT_TRUE(c.Me.Visible());
    EXPECT_EQ(c.lstConfigurations.Items(), (std::vector<std::string>{"Home", "Work"}));
    EXPECT_EQ(c.lstConfigurations.ListIndex(), 0);
    EXPECT_EQ(c.Me.Caption(), "Konfiguration");
    EXPECT_EQ(c.lblSelect.Caption(), "Select one of the Configurations from the list below.");
    EXPECT_EQ(c.cmdOK.Caption(), "OK");
    EXPECT_EQ(c.cmdCancel.Caption(), "Abbrechen");
    EXPECT_EQ(c.Me.ClientWidth(), 4680);
    EXPECT_EQ(c.Me.ClientHeight(), 2655);
    const Form& main = h.p().main.Me;
    // Centred on the main window, then snapped: a main window at 600 and 9000 wide with the dialog
    // 4800 wide gives SnapX(600 + 2100) = SnapX(2700).
    EXPECT_EQ(c.Me.Left(), SnapX(main.Left() + (main.Width() - c.Me.Width()) / 2));
    EXPECT_EQ(c.Me.Top(), SnapY(main.Top() + (main.Height() - c.Me.Height()) / 2));

    // While it is open it keeps its list; once closed, opening it again
    // lists the folder anew.
    c.lstConfigurations.UserSelect(1);
    // A file added while the dialog is open: the second click keeps the open list of two and the
    // user's selection.
    h.platform.files[KeyboardFolder + "Away.lc"] = "A/";
    h.p().main.mnuOptionsLC.UserClick();
    EXPECT_EQ(c.lstConfigurations.ListCount(), 2);
    EXPECT_EQ(c.lstConfigurations.ListIndex(), 1);
    c.cmdCancel.UserClick();
    EXPECT_FALSE(c.Me.Visible());
    // Cancel leaves the key cap set as it was.
    EXPECT_EQ(h.p().doc.ConfigKeyCapSet, "");
    h.p().main.mnuOptionsLC.UserClick();
    EXPECT_EQ(c.lstConfigurations.Items(), (std::vector<std::string>{"Away", "Home", "Work"}));
    EXPECT_EQ(c.lstConfigurations.ListIndex(), 0);
}

TEST(ConfigurationCommands, OkShowsTheChosenKeyCapsAndMarksTheLayoutChanged) {
    Installed h;
    h.platform.files[KeyboardFolder + "Home.lc"] = "H/";
    // A file copied from another system, its ending in capitals.
    h.platform.files[KeyboardFolder + "Work.LC"] = "Work\\Caps\\\r\nline 2\r\n";
    const std::string cap = KeyboardFolder + "Work/Caps/" + KeyCatalogue::CapName(0) + ".gif";
    h.platform.pictureFiles[cap] = {24, 24};
    ASSERT_EQ(h.Start(), StartResult::Run);
    EXPECT_FALSE(h.p().faces.userLargeFound[0]);
    // A copy of every file, to show below that choosing a configuration writes nothing.
    const auto filesBefore = h.platform.files;

    h.p().main.mnuOptionsLC.UserClick();
    ASSERT_EQ(h.chooser().lstConfigurations.Items(), (std::vector<std::string>{"Home", "Work"}));
    h.chooser().lstConfigurations.UserSelect(1);
    h.chooser().cmdOK.UserClick();

    EXPECT_FALSE(h.chooser().Me.Visible());
    EXPECT_EQ(h.p().doc.ConfigKeyCapSet, "Work\\Caps\\");
    EXPECT_EQ(h.p().doc.KeyCapSet, "Work\\Caps\\");
    EXPECT_TRUE(h.p().doc.Changed);
    ASSERT_TRUE(h.p().faces.userLargeFound[0]);
    EXPECT_EQ(h.p().faces.userLarge[0]->Source(), cap);
    // Tapboard's files are only read.
    EXPECT_EQ(h.platform.files, filesBefore);
}

TEST(ConfigurationCommands, OkOnAnUnreadableConfigurationChangesNothing) {
    // Two unreadable files: one holds a NUL byte, the other is five MiB of x; OK on either must
    // close the dialog and leave the layout unchanged.
    for (const std::string& bytes : {std::string("Caps\0/", 6), std::string(5 << 20, 'x')}) {
        Installed h;
        h.platform.files[KeyboardFolder + "Bad.lc"] = bytes;
        ASSERT_EQ(h.Start(), StartResult::Run);
        h.p().main.mnuOptionsLC.UserClick();
        ASSERT_EQ(h.chooser().lstConfigurations.Text(), "Bad");
        h.chooser().cmdOK.UserClick();
        EXPECT_FALSE(h.chooser().Me.Visible());
        EXPECT_FALSE(h.p().doc.Changed);
        EXPECT_EQ(h.p().doc.KeyCapSet, "");
    }
}

}  // namespace
}  // namespace tpb
