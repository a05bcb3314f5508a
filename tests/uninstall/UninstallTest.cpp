// The uninstall dialog: what "Remove" deletes and what it starts, on the
// fake platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/FakePlatform.h"
#include "support/ProgramFixture.h"
#include "uninstall/Removal.h"
#include "uninstall/frmUninstall.h"

namespace tpb {
namespace {

using test::FakePlatform;

const std::string Folder = "/opt/tpbdesigner/";

struct Dialog {
    Dialog() {
        folders.ProgramFolder = Folder;
        platform.WindowFor(dialog.Me, 0, 0);
        platform.settings[{"TPBDesigner", "Settings", "Tips"}] = "False";
        platform.settings[{"Tapboard", "Settings", "TPBPath"}] = "/opt/tapboard/";
        platform.folderEntries[Folder] = {
            {"TPBDesigner", EntryKind::File}, {"Messages-TPBD.txt", EntryKind::File}, {"STOCK1.CFG", EntryKind::File},
            {"stock3.cfg", EntryKind::File},  {"Stock8.Cfg", EntryKind::File},        {"MyLayout.cfg", EntryKind::File},
            {"Other.CFG", EntryKind::Link},   {"Saved.cfg", EntryKind::Folder},       {"K-Space.bmp", EntryKind::File},
            {"K-Enter.gif", EntryKind::File}, {"k-tab.BMP", EntryKind::File},         {"UKeys.txt", EntryKind::File},
            {"Stock9.cfg", EntryKind::File},  {"notes.txt", EntryKind::File},
        };
        platform.installedProduct = InstalledProduct{ProductKind::DebianPackage, "tpbdesigner", "TPBDesigner"};
    }
    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        for (const FolderEntry& e : platform.folderEntries.at(Folder)) names.push_back(e.name);
        std::sort(names.begin(), names.end());
        return names;
    }
    FakePlatform platform;
    Folders folders;
    frmUninstall dialog{platform, [](const std::string&, const std::string& text) { return text; }, folders,
                        "TPBDesigner"};
};

// Without "I intend to reinstall" the settings go, and of the program
// folder exactly the messages file, the BMP key caps, "UKeys.txt" and the
// layouts that are not stock ones (any letter case); a link goes as a link,
// a folder named like a layout stays. With it, nothing is touched. Either
// way the package manager is started to remove the package.
TEST(Uninstall, RemoveDeletesTheUserFilesUnlessTheUserWillReinstall) {
    for (const bool willBeBack : {false, true}) {
        Dialog d;
        d.dialog.Form_Load();
        d.dialog.Me.SetVisible(true);
        if (willBeBack) d.dialog.chkWillBeBack.UserClick();
        d.dialog.cmdRemove.UserClick();
        SCOPED_TRACE(willBeBack ? "will be back" : "for good");
        if (willBeBack) {
            EXPECT_TRUE(d.platform.removals.empty());
            EXPECT_TRUE(d.platform.deletedSections.empty());
            EXPECT_EQ(d.platform.settings.size(), 2u);
        } else {
            EXPECT_EQ(d.platform.removals,
                      (std::vector<std::string>{Folder + "Messages-TPBD.txt", Folder + "K-Space.bmp",
                                                Folder + "k-tab.BMP", Folder + "UKeys.txt", Folder + "MyLayout.cfg",
                                                Folder + "Other.CFG", Folder + "Stock9.cfg"}));
            EXPECT_EQ(d.Left(), (std::vector<std::string>{"K-Enter.gif", "STOCK1.CFG", "Saved.cfg", "Stock8.Cfg",
                                                          "TPBDesigner", "notes.txt", "stock3.cfg"}));
            EXPECT_EQ(d.platform.deletedSections,
                      (std::vector<std::pair<std::string, std::string>>{{"TPBDesigner", "Settings"}}));
            // Tapboard's own settings stay.
            EXPECT_EQ(d.platform.settings.size(), 1u);
        }
        ASSERT_EQ(d.platform.started.size(), 1u);
        EXPECT_EQ(d.platform.started[0].program, "pkexec");
        EXPECT_EQ(d.platform.started[0].arguments,
                  (std::vector<std::string>{"apt-get", "remove", "--yes", "tpbdesigner"}));
        EXPECT_EQ(d.platform.productLookups, std::vector<std::string>{Folder + "TPBDesigner"});
        EXPECT_FALSE(d.dialog.Me.Visible());
        EXPECT_TRUE(d.platform.messages.empty());
    }
}

// The uninstaller follows the way the program was installed; when there is
// none, the user is told and nothing is started.
TEST(Uninstall, UninstallerFollowsTheWayOfInstalling) {
    {
        Dialog d;
        d.platform.installedProduct =
            InstalledProduct{ProductKind::Manifest, Folder + "install-manifest.txt", "TPBDesigner"};
        d.dialog.cmdRemove.UserClick();
        EXPECT_EQ(d.platform.removedManifests, std::vector<std::string>{Folder + "install-manifest.txt"});
        EXPECT_TRUE(d.platform.started.empty());
        EXPECT_TRUE(d.platform.messages.empty());
        EXPECT_TRUE(d.platform.errors.empty());
    }
    {
        Dialog d;
        d.platform.installedProduct =
            InstalledProduct{ProductKind::Manifest, Folder + "install-manifest.txt", "TPBDesigner"};
        d.platform.manifestLeft = {"/opt/bin/tpbdesigner: Permission denied", "/opt/x: not a file, left alone"};
        d.dialog.cmdRemove.UserClick();
        // What stayed is named in the message box and on standard error.
        ASSERT_EQ(d.platform.messages.size(), 1u);
        EXPECT_EQ(d.platform.messages[0].icon, MsgIcon::Error);
        const std::string& text = d.platform.messages[0].text;
        EXPECT_NE(text.find("These stay:\n/opt/bin/tpbdesigner: Permission denied\n/opt/x: not a file, left alone"),
                  std::string::npos)
            << text;
        EXPECT_EQ(d.platform.errors, std::vector<std::string>{text});
    }
    {
        // A long list: the box names the first ten and how many more
        // stayed, standard error names them all.
        Dialog d;
        d.platform.installedProduct =
            InstalledProduct{ProductKind::Manifest, Folder + "install-manifest.txt", "TPBDesigner"};
        for (int i = 1; i <= 12; ++i)
            d.platform.manifestLeft.push_back("/opt/f" + std::to_string(i) + ": Permission denied");
        d.dialog.cmdRemove.UserClick();
        ASSERT_EQ(d.platform.messages.size(), 1u);
        const std::string& text = d.platform.messages[0].text;
        EXPECT_NE(text.find("/opt/f10: Permission denied\n... and 2 more."), std::string::npos) << text;
        EXPECT_EQ(text.find("/opt/f11"), std::string::npos) << text;
        ASSERT_EQ(d.platform.errors.size(), 1u);
        EXPECT_NE(d.platform.errors[0].find("/opt/f11: Permission denied\n/opt/f12: Permission denied"),
                  std::string::npos)
            << d.platform.errors[0];
    }
    {
        // With nothing installed, nothing made the folder: the user's files
        // stay, and the user is told so and how to remove the program.
        Dialog d;
        d.platform.installedProduct.reset();
        d.dialog.cmdRemove.UserClick();
        EXPECT_TRUE(d.platform.started.empty());
        EXPECT_TRUE(d.platform.removedManifests.empty());
        EXPECT_TRUE(d.platform.removals.empty());
        ASSERT_EQ(d.platform.messages.size(), 2u);
        EXPECT_NE(d.platform.messages[1].text.find("delete its folder " + Folder), std::string::npos);
        EXPECT_EQ(d.platform.messages[1].title, "TPBDesigner");
    }
    {
        // A package manager that cannot be started is not passed over in silence.
        Dialog d;
        d.platform.startFails = true;
        d.dialog.cmdRemove.UserClick();
        EXPECT_EQ(d.platform.messages.size(), 1u);
    }
}

// The user's files are deleted only from a folder that the installation
// made and owns; a shared folder stays shared even when an installation
// claims it. Elsewhere nothing is deleted and the user is told why, under a
// message key of its own.
TEST(Uninstall, UserFilesGoOnlyFromAFolderTheInstallationMade) {
    struct Case {
        std::string folder;
        bool owned;
        bool deletes;
        std::string key;  // of the message that says why nothing was deleted
    };
    const Case cases[] = {
        {"/opt/tpbdesigner/", true, true, ""},
        {"/home/user/apps/tpb/", false, false, "Uninstall.NotOwnedFolder"},
        {"/home/user/", false, false, "Uninstall.SharedFolder"},
        {"/home/user/Documents/", true, false, "Uninstall.SharedFolder"},
        {"/usr/bin/", false, false, "Uninstall.SharedFolder"},
        {"/", true, false, "Uninstall.SharedFolder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        test::FakePlatform platform;
        platform.installedProduct = InstalledProduct{ProductKind::DebianPackage, "tpbdesigner", "TPBDesigner"};
        platform.ownedFolders = c.owned ? std::vector<std::string>{c.folder} : std::vector<std::string>{};
        platform.folderEntries[c.folder] = {{"MyLayout.cfg", EntryKind::File}, {"UKeys.txt", EntryKind::File}};
        Folders folders;
        folders.ProgramFolder = c.folder;
        frmUninstall dialog(
            platform, [](const std::string& key, const std::string& text) { return key + "|" + text; }, folders,
            "TPBDesigner");
        dialog.cmdRemove.UserClick();
        EXPECT_EQ(platform.removals.size(), c.deletes ? 2u : 0u);
        EXPECT_EQ(platform.deletedSections.size(), 1u);
        if (c.deletes) {
            EXPECT_TRUE(platform.messages.empty());
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text.rfind(c.key + "|", 0), 0u) << platform.messages[0].text;
        EXPECT_NE(platform.messages[0].text.find(c.folder + ","), std::string::npos) << platform.messages[0].text;
    }
}

// A folder with none of the user's files needs no word about them.
TEST(Uninstall, NoWordAboutUserFilesWhenThereAreNone) {
    Dialog d;
    d.platform.ownedFolders.clear();
    d.platform.folderEntries[Folder] = {{"TPBDesigner", EntryKind::File}, {"STOCK1.CFG", EntryKind::File}};
    d.dialog.Form_Load();
    d.dialog.cmdRemove.UserClick();
    EXPECT_TRUE(d.platform.messages.empty());
}

// Without an uninstaller, the user is never told to delete a shared folder
// such as the home folder or /usr/bin: only the program's own files are
// named, those that are there. A folder of its own may go whole.
TEST(Uninstall, ByHandRemovalNamesOnlyTheProgramsFilesInASharedFolder) {
    const std::vector<FolderEntry> guide = {{"layout.png", EntryKind::File}, {"main-keys.png", EntryKind::File}};
    struct Case {
        std::string folder;
        std::vector<FolderEntry> help;  // what its "help" folder holds
        std::string named;              // what the message names
    };
    const Case cases[] = {
        {"/home/user/", guide, "delete only its own files from that folder: TPBDesigner, TPBDesigner.html, help"},
        {"/usr/bin/",
         {{"layout.png", EntryKind::File}, {"mine.txt", EntryKind::File}},
         "delete only its own files from that folder: TPBDesigner, TPBDesigner.html"},
        {"/home/user/apps/tpb/", guide, "delete its folder /home/user/apps/tpb/ once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Dialog d;
        d.folders.ProgramFolder = c.folder;
        d.platform.installedProduct.reset();
        d.platform.folderEntries[c.folder] = {{"TPBDesigner", EntryKind::File},
                                              {"TPBDesigner.html", EntryKind::File},
                                              {"notes.txt", EntryKind::File},
                                              {"help", EntryKind::Folder}};
        d.platform.folderEntries[c.folder + "help/"] = c.help;
        d.dialog.chkWillBeBack.UserClick();
        d.dialog.cmdRemove.UserClick();
        ASSERT_EQ(d.platform.messages.size(), 1u);
        const std::string& text = d.platform.messages[0].text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
        if (c.folder != "/home/user/apps/tpb/") {
            EXPECT_EQ(text.find("delete its folder"), std::string::npos) << text;
        }
    }
}

// Every message of the dialog goes through the lookup under its own key,
// and a translation keeps the folder or the package in its place.
TEST(Uninstall, EveryMessageHasAKeyOfItsOwn) {
    struct Case {
        std::function<void(Dialog&)> arrange;
        std::string key;
        std::string shown;
    };
    const Case cases[] = {
        {[](Dialog& d) { d.platform.startFails = true; }, "Uninstall.NoPackageManager", "<tpbdesigner>"},
        {[](Dialog& d) {
             d.platform.installedProduct = InstalledProduct{ProductKind::Manifest, Folder + "m.txt", "TPBDesigner"};
             d.platform.manifestLeft = {"/opt/bin/tpbdesigner: Permission denied"};
         },
         "Uninstall.FilesLeft", "<" + Folder + ">[/opt/bin/tpbdesigner: Permission denied]"},
        {[](Dialog& d) { d.platform.installedProduct.reset(); }, "Uninstall.NoUninstaller", "<" + Folder + ">"},
        {[](Dialog& d) {
             d.platform.installedProduct.reset();
             d.folders.ProgramFolder = "/usr/bin/";
             d.platform.folderEntries["/usr/bin/"] = {{"TPBDesigner", EntryKind::File}};
         },
         "Uninstall.NoUninstallerShared", "</usr/bin/>[TPBDesigner]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Dialog d;
        std::vector<std::string> keys;
        frmUninstall dialog(
            d.platform,
            [&keys](const std::string& key, const std::string& text) {
                keys.push_back(key);
                return key.rfind("Uninstall.", 0) == 0 && text.find("%1") != std::string::npos
                           ? std::string(text.find("%2") != std::string::npos ? "<%1>[%2]" : "<%1>")
                           : text;
            },
            d.folders, "TPBDesigner");
        c.arrange(d);
        dialog.chkWillBeBack.UserClick();
        dialog.cmdRemove.UserClick();
        EXPECT_EQ(keys, std::vector<std::string>{c.key});
        ASSERT_EQ(d.platform.messages.size(), 1u);
        EXPECT_EQ(d.platform.messages[0].text, c.shown);
    }
}

// Without pkexec the package cannot be removed from the desktop: the user is
// told the command that removes it, with the package named in each place.
TEST(Uninstall, WithoutThePackageManagerTheCommandIsNamed) {
    Dialog d;
    d.platform.startFails = true;
    d.dialog.chkWillBeBack.UserClick();
    d.dialog.cmdRemove.UserClick();
    ASSERT_EQ(d.platform.messages.size(), 1u);
    EXPECT_EQ(d.platform.messages[0].text,
              "The package manager could not be started to remove the package tpbdesigner. Remove it in a "
              "terminal with \"sudo apt remove tpbdesigner\".");
}

TEST(Uninstall, CancelTouchesNothing) {
    Dialog d;
    d.dialog.Form_Load();
    d.dialog.Me.SetVisible(true);
    d.dialog.cmdCancel.UserClick();
    EXPECT_FALSE(d.dialog.Me.Visible());
    EXPECT_TRUE(d.platform.removals.empty());
    EXPECT_TRUE(d.platform.deletedSections.empty());
    EXPECT_TRUE(d.platform.started.empty());
    EXPECT_TRUE(d.platform.productLookups.empty());
}

TEST(Uninstall, DialogTakesItsTextsWhenItLoads) {
    FakePlatform platform;
    Folders folders;
    frmUninstall dialog(
        platform,
        [](const std::string& key, const std::string& text) {
            if (key == "Uninstall.FormName") return std::string("Deinstallieren");
            if (key == "Uninitall.WillBeBack") return std::string("Ich komme wieder.");
            return text;
        },
        folders, "TPBDesigner");
    platform.WindowFor(dialog.Me, 0, 0);
    dialog.Form_Load();
    EXPECT_EQ(dialog.Me.Caption(), "Deinstallieren");
    EXPECT_EQ(dialog.chkWillBeBack.Caption(), "Ich komme wieder.");
    EXPECT_EQ(dialog.fraRemovalOptions.Caption(), "Removal Options");
    EXPECT_EQ(dialog.cmdRemove.Caption(), "Remove TPBDesigner from my system");
    EXPECT_FALSE(dialog.chkWillBeBack.Checked());
    EXPECT_EQ(dialog.StockNames.size(), 8u);
    EXPECT_EQ(dialog.StockNames[2], "STOCK3.CFG");
    EXPECT_EQ(dialog.Me.Width(), UninstallWidth);
    EXPECT_EQ(dialog.Me.Height(), UninstallHeight);
}

// "/Uninstall" shows the dialog modally instead of the editor, after the
// folders are known; the program ends when it closes.
TEST(Uninstall, SwitchShowsOnlyTheDialogAndEnds) {
    test::ProgramHarness h(test::ScreenOf(1024, 768), {"/UnInstall"});
    h.platform.installedProduct = InstalledProduct{ProductKind::DebianPackage, "tpbdesigner", "TPBDesigner"};
    bool shownAlone = false;
    h.platform.waitSteps.push_back([&] {
        Program& p = *h.program;
        shownAlone = p.uninstall.Me.Visible() && !p.main.Me.Visible() && !p.splash.Me.Visible();
        EXPECT_EQ(p.folders.ProgramFolder, "/opt/tpbdesigner/");
        p.uninstall.chkWillBeBack.UserClick();
        p.uninstall.cmdRemove.UserClick();
    });
    EXPECT_EQ(h.Start(), StartResult::End);
    EXPECT_TRUE(shownAlone);
    EXPECT_FALSE(h.program->uninstall.Me.Visible());
    EXPECT_FALSE(h.program->main.Me.Visible());
    EXPECT_FALSE(h.program->designer.Loaded());
    ASSERT_EQ(h.platform.started.size(), 1u);
    EXPECT_EQ(h.platform.started[0].arguments.back(), "tpbdesigner");
}

}  // namespace
}  // namespace tpb
