/*
 * Drives the designer's main window through its file commands against a fake platform, and checks
 * how start-up arguments are parsed. Each test queues the fake's replies before the action that
 * needs them: save-dialog answers go in dialogAnswers and message-box answers in answers.
 * Afterwards it reads what the fake recorded: files, folders, message boxes, standard-error lines
 * and quits. Commands builds on a started program whose layout already has unsaved changes, so
 * New, Exit and closing the window first ask whether to save.
 */
#include <gtest/gtest.h>

#include "model/LayoutFileText.h"
#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;

// Keys 14 to 16 are ticked at once, so every test starts with unsaved changes and New has keys to
// clear; SaveChangesGuard tells that New went on by key 14 being hidden.
struct Commands : test::StartedProgram {
    Commands() {
        for (KeyIndex k : {14, 15, 16}) program->main.chkKey[k].SetValue(1);
    }
    frmSelectKeys& m() { return program->main; }
};

// Never saved, so Save opens the dialog in the Documents folder, proposing the name User and the
// .cfg filter.
TEST(FileCommands, SaveAsOffersTheDocumentsFolderAndUser) {
    Commands c;
    c.platform.dialogAnswers.push_back("/home/user/Documents/mine");
    c.m().mnuFileSave.UserClick();  // never saved: Save asks for a name
    ASSERT_EQ(c.platform.dialogs.size(), 1u);
    EXPECT_EQ(c.platform.dialogs[0].folder, "/home/user/Documents");
    EXPECT_EQ(c.platform.dialogs[0].fileName, "User");
    EXPECT_EQ(c.platform.dialogs[0].filterText, "User Keyboards (*.cfg)");
    // The name is written as typed, without an extension added.
    EXPECT_EQ(c.platform.files.count("/home/user/Documents/mine"), 1u);
    EXPECT_EQ(c.p().doc.FileName, "/home/user/Documents/mine");
    EXPECT_FALSE(c.p().doc.Changed);
    EXPECT_EQ(c.m().Me.Caption(), "TPBDesigner (/home/user/Documents/mine)");
    EXPECT_TRUE(c.m().mnuFileCancel.Enabled());
    // Saving again writes to the same file without a dialog.
    c.m().chkKey[17].SetValue(1);
    c.m().Form_KeyUp(KeyCode::S, ShiftState::Ctrl);
    EXPECT_EQ(c.platform.dialogs.size(), 1u);
    EXPECT_FALSE(c.p().doc.Changed);
    // Save As proposes the open file.
    c.m().mnuFileSaveAs.UserClick();
    EXPECT_EQ(c.platform.dialogs.back().fileName, "/home/user/Documents/mine");
}

// After one good save the path is made unwritable; the fake then reports "No space left on
// device", and that reason must reach both the message box and standard error.
TEST(FileCommands, AFailedWriteIsReportedAndLosesNothing) {
    Commands c;
    c.platform.dialogAnswers.push_back("/layouts/kept.cfg");
    c.m().mnuFileSaveAs.UserClick();
    const std::string before = c.platform.files["/layouts/kept.cfg"];
    c.m().chkKey[20].SetValue(1);
    ASSERT_TRUE(c.p().doc.Changed);
    c.platform.unwritable.insert("/layouts/kept.cfg");
    c.m().mnuFileSave.UserClick();
    ASSERT_EQ(c.platform.messages.size(), 1u);
    EXPECT_EQ(c.platform.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(c.platform.messages[0].title, "TPBDesigner");
    EXPECT_NE(c.platform.messages[0].text.find("/layouts/kept.cfg"), std::string::npos);
    // The user sees why; so does standard error.
    EXPECT_NE(c.platform.messages[0].text.find("No space left on device"), std::string::npos);
    ASSERT_EQ(c.platform.errors.size(), 1u);
    EXPECT_EQ(c.platform.errors[0], "cannot write /layouts/kept.cfg: No space left on device");
    EXPECT_TRUE(c.p().doc.Changed);
    // The file keeps what the first save wrote, and the layout stays changed so it can be saved
    // again.
    EXPECT_EQ(c.platform.files["/layouts/kept.cfg"], before);
    // Save As to another unwritable place keeps the open file's name.
    c.platform.unwritable.insert("/readonly/other.cfg");
    c.platform.dialogAnswers.push_back("/readonly/other.cfg");
    c.m().mnuFileSaveAs.UserClick();
    // The failed Save As leaves the document's name and caption on the file it had.
    EXPECT_EQ(c.p().doc.FileName, "/layouts/kept.cfg");
    EXPECT_EQ(c.m().Me.Caption(), "TPBDesigner (/layouts/kept.cfg)");
    EXPECT_TRUE(c.p().doc.Changed);
    EXPECT_EQ(c.platform.files.count("/readonly/other.cfg"), 0u);
}

// Ended from outside with nobody to ask: unsaved changes go to a copy in the
// recovery folder, never over the open file.
TEST(FileCommands, EndingWithoutAskingKeepsUnsavedChangesApart) {
    // Once with nothing unsaved, once with key 30 ticked after the save.
    for (bool changed : {false, true}) {
        Commands c;
        c.platform.dialogAnswers.push_back("/layouts/mine.cfg");
        c.m().mnuFileSaveAs.UserClick();
        const std::string saved = c.platform.files["/layouts/mine.cfg"];
        if (changed) c.m().chkKey[30].SetValue(1);
        // The stamp names the copy; the return is the path written, or empty when there was
        // nothing to keep.
        const std::string written = c.m().EndWithoutAsking("2026-12-16_10-00-00-7");
        EXPECT_EQ(c.platform.quits, 1);
        EXPECT_EQ(c.platform.files["/layouts/mine.cfg"], saved);
        // The copy is the stamp plus .cfg in the recovery folder under the data folder, and that
        // folder must exist afterwards.
        const std::string recovery = "/home/user/.local/share/TPBDesigner/recovery/2026-12-16_10-00-00-7.cfg";
        EXPECT_EQ(written, changed ? recovery : "");
        EXPECT_EQ(c.platform.files.count(recovery), changed ? 1u : 0u);
        if (changed) {
            EXPECT_EQ(c.platform.folders.count("/home/user/.local/share/TPBDesigner/recovery/"), 1u);
            EXPECT_NE(c.platform.files[recovery], saved);  // it holds the change
            // One line on standard error names where the copy went.
            ASSERT_EQ(c.platform.errors.size(), 1u);
            EXPECT_NE(c.platform.errors[0].find(recovery), std::string::npos);
        }
    }
}

// When the data folder cannot take the copy (a full or read-only home), the
// session's private folder takes it, then the system's temporary folder.
// Standard error says why each place could not, and where the copy is.
TEST(FileCommands, EndingWithoutAskingFindsAnotherPrivatePlace) {
    const std::string data = "/home/user/.local/share/TPBDesigner/recovery/";
    // Outside the data folder the copy's name carries the program's name, as TPBDesigner-recovery-
    // followed by the stamp and .cfg.
    const std::string inRuntime = "/run/user/1000/TPBDesigner-recovery-S.cfg";
    const std::string inTemporary = "/tmp/TPBDesigner-recovery-S.cfg";
    struct Case {
        const char* name;
        bool dataWritable;
        const char* runtime;
        bool runtimeWritable;
        bool temporaryWritable;
        std::string written;  // "" when the copy is lost
        std::size_t placesFailed;
    } cases[] = {
        {"data folder", true, "/run/user/1000", true, true, data + "S.cfg", 0},
        {"session folder", false, "/run/user/1000", true, true, inRuntime, 1},
        {"no session folder", false, "", true, true, inTemporary, 1},
        {"session folder not writable", false, "/run/user/1000", false, true, inTemporary, 2},
        {"nowhere", false, "/run/user/1000", false, false, "", 3},
    };
    // Traced for "session folder not writable": the data folder and /run/user/1000/ fail, giving
    // two "could not be written into" lines with Permission denied, then a third line naming the
    // copy in /tmp/; "nowhere" gives three failures and ends with the loss.
    for (const Case& t : cases) {
        Commands c;
        c.m().chkKey[30].SetValue(1);
        if (!t.dataWritable) c.platform.unwritableFolders.insert(data);
        c.platform.runtime = t.runtime;
        // With runtime empty the session folder is skipped and no failure is counted for it, as
        // the "no session folder" case expects.
        if (!t.runtimeWritable) c.platform.unwritableFolders.insert(std::string(t.runtime) + "/");
        if (!t.temporaryWritable) c.platform.unwritableFolders.insert("/tmp/");
        // Earlier lines are dropped so only those of the ending are counted.
        c.platform.errors.clear();

        EXPECT_EQ(c.m().EndWithoutAsking("S"), t.written) << t.name;
        EXPECT_EQ(c.platform.quits, 1) << t.name;
        ASSERT_EQ(c.platform.errors.size(), t.placesFailed + 1) << t.name;
        for (std::size_t i = 0; i < t.placesFailed; ++i) {
            EXPECT_NE(c.platform.errors[i].find("could not be written into"), std::string::npos) << t.name;
            EXPECT_NE(c.platform.errors[i].find("Permission denied"), std::string::npos) << t.name;
        }
        if (t.written.empty()) {
            EXPECT_EQ(c.platform.errors.back(), "the unsaved layout is lost: Permission denied") << t.name;
            continue;
        }
        EXPECT_EQ(c.platform.errors.back(), "the unsaved layout was written to " + t.written) << t.name;
        ASSERT_EQ(c.platform.files.count(t.written), 1u) << t.name;
        // The copy must parse as a layout file, not only exist.
        EXPECT_TRUE(ParseLayoutFile(c.platform.files[t.written]).ok) << t.name;
    }
}

TEST(FileCommands, SaveChangesGuard) {
    struct Case {
        const char* name;
        MsgResult answer;
        std::optional<std::string> saveTo;  // the save dialog's answer
        bool unwritable;
        bool goesOn;
    } cases[] = {
        {"cancel", MsgResult::Cancel, std::nullopt, false, false},
        {"no", MsgResult::No, std::nullopt, false, true},
        {"yes and saved", MsgResult::Yes, std::string("/layouts/saved.cfg"), false, true},
        {"yes, dialog cancelled", MsgResult::Yes, std::nullopt, false, false},
        {"yes, write failed", MsgResult::Yes, std::string("/layouts/saved.cfg"), true, false},
    };
    for (const Case& t : cases) {
        // Each answer is tried on New, Exit and closing the window, which share the same question.
        for (int command = 0; command < 3; ++command) {  // New, Exit, closing the window
            Commands c;
            c.platform.answers.push_back(t.answer);
            // Only Yes opens the save dialog; an empty answer is the dialog cancelled.
            if (t.answer == MsgResult::Yes) c.platform.dialogAnswers.push_back(t.saveTo);
            if (t.unwritable) c.platform.unwritable.insert("/layouts/saved.cfg");
            bool keptOpen = false;
            if (command == 0) c.m().mnuFileNew.UserClick();
            if (command == 1) c.m().mnuFileExit.UserClick();
            // Form_QueryUnload returns true when the window is to stay open.
            if (command == 2) keptOpen = c.m().Form_QueryUnload();
            EXPECT_EQ(c.platform.messages.front().text, "Save changes?") << t.name;
            EXPECT_EQ(c.platform.messages.front().icon, MsgIcon::Question) << t.name;
            // New going on shows as key 14 hidden; Exit and closing as one quit.
            const bool wentOn = command == 0 ? !c.p().doc.keys[14].Visible() : c.platform.quits == 1;
            EXPECT_EQ(wentOn, t.goesOn) << t.name << " command " << command;
            if (command == 2) {
                EXPECT_EQ(keptOpen, !t.goesOn) << t.name;
            }
            // Whenever the command stops, the changes stay unsaved.
            if (!t.goesOn) {
                EXPECT_TRUE(c.p().doc.Changed) << t.name;
            }
        }
    }
}

TEST(FileCommands, NewResetsEverything) {
    Commands c;
    LayoutDocument& doc = c.p().doc;
    // The layout has changes, so New asks first; No lets it go on without saving.
    c.platform.answers.push_back(MsgResult::No);
    // Font, size option and large key caps are all set away from their defaults so New has each to
    // reset.
    doc.KeyFont = {"Courier", false, true, 20};
    c.m().chkOptionsSize[2].SetValue(0);
    c.m().mnuOptionsAllowLarge.UserClick();
    c.m().mnuFileNew.UserClick();
    EXPECT_EQ(doc.VisibleKeyCount(), 0);
    EXPECT_EQ(doc.KeyFont, KeyFontSpec{});
    EXPECT_TRUE(c.m().chkOptionsSize[2].Checked());
    EXPECT_TRUE(doc.AllowLargeKeyCaps);
    EXPECT_TRUE(c.m().mnuOptionsAllowLarge.Checked());
    EXPECT_EQ(doc.KeyCapSize, 1);
    EXPECT_FALSE(doc.Changed);
    EXPECT_FALSE(c.m().mnuFileCancel.Enabled());
    EXPECT_FALSE(c.p().designer.mnuUndo.Enabled());
}

TEST(FileCommands, CancelAllChanges) {
    Commands c;
    LayoutDocument& doc = c.p().doc;
    // Never saved: the layout becomes a new one, without a message.
    c.platform.answers.push_back(MsgResult::OK);
    c.m().mnuFileCancel.SetEnabled(true);
    c.m().mnuFileCancel.UserClick();
    EXPECT_EQ(c.platform.messages.size(), 1u);  // only the question
    EXPECT_EQ(c.platform.messages[0].text, "Are you sure you want to cancel all changes?");
    EXPECT_EQ(doc.VisibleKeyCount(), 0);
    EXPECT_TRUE(c.p().designer.mnuUndo.Enabled());  // it can be undone
    // A saved layout comes back as saved.
    c.m().chkKey[30].SetValue(1);
    c.platform.dialogAnswers.push_back("/layouts/x.cfg");
    c.m().mnuFileSaveAs.UserClick();
    c.m().chkKey[31].SetValue(1);
    // Cancel at the question keeps key 31; the second try, confirmed, reads the saved file back:
    // key 30 on, 31 off.
    c.platform.answers.push_back(MsgResult::Cancel);
    c.m().mnuFileCancel.UserClick();
    EXPECT_TRUE(doc.keys[31].Visible());
    c.platform.answers.push_back(MsgResult::OK);
    c.m().mnuFileCancel.UserClick();
    EXPECT_FALSE(doc.keys[31].Visible());
    EXPECT_TRUE(doc.keys[30].Visible());
    EXPECT_EQ(doc.FileName, "/layouts/x.cfg");
    // A saved file that can no longer be read: the error, and no file.
    c.platform.files.erase("/layouts/x.cfg");
    c.platform.messages.clear();
    c.platform.answers.push_back(MsgResult::OK);
    c.m().mnuFileCancel.UserClick();
    ASSERT_EQ(c.platform.messages.size(), 2u);
    EXPECT_EQ(c.platform.messages[1].text,
              "Error reading User Configuration file.\n\n/layouts/x.cfg\nNo such file or directory");
    EXPECT_EQ(doc.FileName, "");
    EXPECT_EQ(c.m().Me.Caption(), "TPBDesigner");
}

// Arguments that begin with "-" are options up to a "--"; after it every
// argument is a file. The uninstall switch counts anywhere.
TEST(FileCommands, OptionsFilesAndTheEndOfTheOptions) {
    // ignored defaults to empty: the cases that leave it out ignore nothing.
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> file;
        std::vector<std::string> unknown;
        bool uninstall;
        std::vector<std::string> ignored = {};
    } cases[] = {
        {{"a.cfg"}, "a.cfg", {}, false},
        {{"-x", "a.cfg"}, "a.cfg", {"-x"}, false},
        {{"--frobnicate"}, std::nullopt, {"--frobnicate"}, false},
        {{"-"}, std::nullopt, {"-"}, false},
        {{"--", "-x.cfg"}, "-x.cfg", {}, false},
        {{"--", "--", "b.cfg"}, "--", {}, false, {"b.cfg"}},
        {{"-y", "--", "-x.cfg", "-z"}, "-x.cfg", {"-y"}, false, {"-z"}},
        {{"a.cfg", "b.cfg"}, "a.cfg", {}, false, {"b.cfg"}},
        {{"--", "a.cfg", "b.cfg", "c.cfg"}, "a.cfg", {}, false, {"b.cfg", "c.cfg"}},
        {{"", "a.cfg"}, "a.cfg", {}, false},
        {{"-x", "/UnInstall"}, std::nullopt, {"-x"}, true},
        {{"--", "/uninstall"}, std::nullopt, {}, true},
    };
    // Traced for {"--", "--", "b.cfg"}: the first "--" ends the options, the second is then a file
    // name and taken, and b.cfg is ignored since only one file is kept. An empty argument is
    // skipped, and /UnInstall in any letter case sets uninstall, even after "--", without becoming
    // the file.
    for (const Case& t : cases) {
        const StartArguments parsed = ParseStartArguments(t.args);
        // The first and last arguments label a failing case.
        const std::string shown = t.args.front() + " ... " + t.args.back();
        EXPECT_EQ(parsed.file, t.file) << shown;
        EXPECT_EQ(parsed.unknownOptions, t.unknown) << shown;
        EXPECT_EQ(parsed.ignoredFiles, t.ignored) << shown;
        EXPECT_EQ(parsed.uninstall, t.uninstall) << shown;
    }
}

TEST(FileCommands, FileNamedOnTheCommandLine) {
    // -style is an unknown option and passed over, leaving layout.cfg as the file.
    ProgramHarness h(test::ScreenOf(1024, 768), {"-style", "layout.cfg"});
    ASSERT_EQ(h.Start(), StartResult::Run);
    EXPECT_EQ(h.program->main.FileArgument(), std::optional<std::string>("layout.cfg"));
    // A harness with no arguments: no file.
    ProgramHarness none;
    ASSERT_EQ(none.Start(), StartResult::Run);
    EXPECT_FALSE(none.program->main.FileArgument());
}

}  // namespace
}  // namespace tpb
