/*
 * Tests the File menu's recent-files list: saved and opened files are listed newest first, a name
 * shared by several files shows its folder, and picking an entry asks about unsaved changes first.
 * Missing files drop out when the menu opens, Clear empties both the list and its stored settings,
 * and the list is loaded from settings at start. Dropped files open the way Open does. Each test
 * drives a started program through menu clicks, queuing its dialog and message answers on the
 * platform before the click that consumes them.
 */
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;

struct Recent : test::StartedProgram {
    frmSelectKeys& m() { return program->main; }
    // Saves the layout with keys k under a name chosen in the dialog.
    void SaveAs(const std::string& path, KeyIndex k) {
        m().chkKey[k].SetValue(1);
        // The name is queued before the click so the Save As dialog takes it as the chosen path.
        platform.dialogAnswers.push_back(path);
        m().mnuFileSaveAs.UserClick();
    }
    // Only visible entries count, each joined with its tooltip so one comparison checks both the
    // caption and the full path.
    std::vector<std::string> ShownCaptions() {
        std::vector<std::string> shown;
        for (const MenuItem& item : m().mnuFileRecent) {
            if (item.Visible()) shown.push_back(item.Caption() + " | " + item.ToolTipText());
        }
        return shown;
    }
};

TEST(RecentFileCommands, SavedAndOpenedFilesAreListedNewestFirst) {
    Recent r;
    EXPECT_TRUE(r.ShownCaptions().empty());
    EXPECT_FALSE(r.m().mnuFileRecentSep.Visible());
    EXPECT_FALSE(r.m().mnuFileRecentClear.Visible());
    r.SaveAs("/l/first.cfg", 14);
    r.SaveAs("/l/R&D keys.cfg", 15);
    // Reopening first.cfg moves it back above R&D keys.cfg, though it was saved first.
    r.platform.dialogAnswers.push_back("/l/first.cfg");
    r.m().mnuFileOpen.UserClick();
    // The file name with its access key ("&" doubled so it shows); the
    // whole path in the tooltip.
    EXPECT_EQ(r.ShownCaptions(),
              (std::vector<std::string>{"&1 first.cfg | /l/first.cfg", "&2 R&&D keys.cfg | /l/R&D keys.cfg"}));
    EXPECT_TRUE(r.m().mnuFileRecentSep.Visible());
    EXPECT_EQ(r.m().mnuFileRecentClear.Caption(), "Clear &Recent");
    // They follow the save commands in the File menu.
    const std::vector<MenuItem*>& items = r.m().mnuFile.items;
    // The separator and the first recent entry must sit right after the Save Template item.
    const auto saveAs = std::find(items.begin(), items.end(), &r.m().mnuFileSaveTemplate);
    ASSERT_NE(saveAs, items.end());
    EXPECT_EQ(*(saveAs + 1), &r.m().mnuFileRecentSep);
    EXPECT_EQ(*(saveAs + 2), &r.m().mnuFileRecent[0]);
    // A file that failed to open is not listed.
    r.platform.dialogAnswers.push_back("/l/missing.cfg");
    r.m().mnuFileOpen.UserClick();
    EXPECT_EQ(r.ShownCaptions().size(), 2u);
}

TEST(RecentFileCommands, LayoutsOfTheSameNameShowTheirFolders) {
    Recent r;
    r.SaveAs("/l/work/layout.cfg", 14);
    r.SaveAs("/l/home/layout.cfg", 15);
    r.SaveAs("/l/home/R&D.cfg", 16);
    // Both layout.cfg entries get their parent folder in brackets; R&D.cfg is unique and shows
    // none. The order is newest first: R&D, home, work.
    EXPECT_EQ(r.ShownCaptions(),
              (std::vector<std::string>{"&1 R&&D.cfg | /l/home/R&D.cfg", "&2 layout.cfg (home) | /l/home/layout.cfg",
                                        "&3 layout.cfg (work) | /l/work/layout.cfg"}));
}

TEST(RecentFileCommands, OpeningFromTheListAsksAboutChangesFirst) {
    Recent r;
    r.SaveAs("/l/a.cfg", 14);
    r.SaveAs("/l/b.cfg", 15);  // b holds keys 14 and 15
    // Unticking key 14 leaves b.cfg open with a change not yet saved.
    r.m().chkKey[14].SetValue(0);
    ASSERT_TRUE(r.p().doc.Changed);
    // Cancel keeps the changed layout.
    r.platform.answers.push_back(MsgResult::Cancel);
    // Entry [1] is a.cfg, since b.cfg was saved last and heads the list.
    r.m().mnuFileRecent[1].UserClick();
    ASSERT_EQ(r.platform.messages.size(), 1u);
    EXPECT_EQ(r.platform.messages[0].text, "Save changes?");
    EXPECT_EQ(r.p().doc.FileName, "/l/b.cfg");
    EXPECT_FALSE(r.p().doc.keys[14].Visible());
    // No opens a.cfg as it was saved, and a.cfg moves to the top.
    r.platform.answers.push_back(MsgResult::No);
    r.m().mnuFileRecent[1].UserClick();
    EXPECT_EQ(r.p().doc.FileName, "/l/a.cfg");
    EXPECT_TRUE(r.p().doc.keys[14].Visible());
    EXPECT_FALSE(r.p().doc.keys[15].Visible());
    EXPECT_FALSE(r.p().doc.Changed);
    // Opening a.cfg from the list moves it back to the top.
    EXPECT_EQ(r.m().Recent().Files(), (std::vector<std::string>{"/l/a.cfg", "/l/b.cfg"}));
}

TEST(RecentFileCommands, MissingFilesGoWhenTheMenuOpensAndClearEmptiesTheList) {
    Recent r;
    r.SaveAs("/l/a.cfg", 14);
    r.SaveAs("/l/b.cfg", 15);
    r.platform.files.erase("/l/a.cfg");
    // The handler must be set, or calling it below would fail.
    ASSERT_TRUE(r.m().mnuFile.Opening);
    // Opening the menu checks each listed path against the platform's files; a.cfg was erased, so
    // only b.cfg remains.
    r.m().mnuFile.Opening();
    EXPECT_EQ(r.ShownCaptions(), std::vector<std::string>{"&1 b.cfg | /l/b.cfg"});
    r.m().mnuFileRecentClear.UserClick();
    EXPECT_TRUE(r.ShownCaptions().empty());
    EXPECT_FALSE(r.m().mnuFileRecentClear.Visible());
    // Clear also empties the stored Recent1 setting: reading it gives "" rather than the default
    // "?".
    EXPECT_EQ(r.platform.GetSetting("TPBDesigner", "Settings", "Recent1", "?"), "");
}

TEST(RecentFileCommands, TheListComesBackAtStart) {
    ProgramHarness h;
    // Settings are stored before Start, so the list is loaded during startup.
    h.platform.settings[{"TPBDesigner", "Settings", "Recent1"}] = "/keep/x.cfg";
    h.platform.settings[{"TPBDesigner", "Settings", "Recent2"}] = "/keep/y.cfg";
    ASSERT_EQ(h.Start(), StartResult::Run);
    EXPECT_EQ(h.program->main.mnuFileRecent[0].Caption(), "&1 x.cfg");
    EXPECT_EQ(h.program->main.mnuFileRecent[1].Caption(), "&2 y.cfg");
    EXPECT_TRUE(h.program->main.mnuFileRecent[1].Visible());
    // Only two paths were stored, so the third entry stays hidden.
    EXPECT_FALSE(h.program->main.mnuFileRecent[2].Visible());
}

// Files dropped onto a window: the first layout file among them opens,
// after the same question as Open.
TEST(RecentFileCommands, DroppedLayoutFilesOpenAsOpenDoes) {
    Recent r;
    r.SaveAs("/l/a.cfg", 14);
    r.SaveAs("/l/b.CFG", 15);
    // Each case gives the dropped paths, whether the drop is taken, and the file open afterwards.
    // A png alone or an empty drop is not taken and leaves b.CFG open. In a mixed drop, a.cfg, the
    // first layout file, opens. An upper-case .CFG extension is still recognised.
    struct Case {
        std::vector<std::string> dropped;
        bool taken;
        std::string opened;
    } cases[] = {
        {{"/pics/cat.png"}, false, "/l/b.CFG"},
        {{"/pics/cat.png", "/l/a.cfg", "/l/b.CFG"}, true, "/l/a.cfg"},
        {{"/l/b.CFG"}, true, "/l/b.CFG"},
        {{}, false, "/l/b.CFG"},
    };
    for (const Case& c : cases) {
        // Clearing Changed keeps the save question out of these cases.
        r.p().doc.Changed = false;
        EXPECT_EQ(r.m().OpenDroppedFiles(c.dropped), c.taken) << c.opened;
        EXPECT_EQ(r.p().doc.FileName, c.opened);
    }
    // Unsaved changes: the question first; Cancel keeps them.
    r.m().chkKey[20].SetValue(1);
    r.platform.messages.clear();
    r.platform.answers.push_back(MsgResult::Cancel);
    // The drop still counts as taken even though Cancel keeps the current layout open.
    EXPECT_TRUE(r.m().OpenDroppedFiles({"/l/a.cfg"}));
    ASSERT_EQ(r.platform.messages.size(), 1u);
    EXPECT_EQ(r.platform.messages[0].text, "Save changes?");
    EXPECT_EQ(r.p().doc.FileName, "/l/b.CFG");
    EXPECT_TRUE(r.p().doc.keys[20].Visible());
}

}  // namespace
}  // namespace tpb
