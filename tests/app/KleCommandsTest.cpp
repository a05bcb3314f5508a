/*
 * Drives the designer's JSON import and export through its menu commands, dropped files and
 * settings against a fake platform, then checks the keys shown, their rectangles, the dialogs
 * opened and the messages raised. Each test builds an Exchange, whose constructor checks four keys
 * and moves one, so every test starts from a changed layout of known shape. Import and Export
 * queue a file-dialog answer before clicking the menu item. Each test queues the answer to the
 * unsaved-changes question itself, because that question comes before the dialog. Messages and
 * dialogs are recorded in call order, so indices such as messages[1] depend on that order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

// Reads a whole file from the folder named by TPB_TEST_DATA into a string, by streaming its buffer
// into a stringstream.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(TPB_TEST_DATA) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys 14, 15, 16 and 53 are checked and key 15 is moved to (1200, 900) at 1200 x 600, so a failed
// import shows as these four keys and that rectangle staying exactly as they are.
struct Exchange : test::StartedProgram {
    Exchange() {
        for (KeyIndex k : {14, 15, 16, 53}) program->main.chkKey[k].SetValue(1);
        program->doc.keys[15].Move(1200, 900, 1200, 600);
        program->designer.RecordKeyDesign(15);
    }
    // Puts the text under a fixed input path and answers the open dialog with it; the test must
    // queue the save-question answer before calling this, since the fixture's layout is changed.
    void Import(const std::string& json) {
        platform.files["/in/layout.json"] = json;
        platform.dialogAnswers.push_back("/in/layout.json");
        p().main.mnuFileImport.UserClick();
    }
    std::string Export() {
        platform.dialogAnswers.push_back("/out/layout.json");
        p().main.mnuFileExport.UserClick();
        return platform.files["/out/layout.json"];
    }
    // Lists the visible keys in ascending index order, which every expected vector follows.
    std::vector<KeyIndex> Shown() {
        std::vector<KeyIndex> shown;
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            if (p().doc.keys[k].Visible()) shown.push_back(k);
        }
        return shown;
    }
};

TEST(KleCommands, ImportReplacesTheLayoutAndReportsOnce) {
    Exchange e;
    // The fixture's layout is changed, so the import asks about saving first; No lets the import
    // go on.
    e.platform.answers.push_back(MsgResult::No);  // "Save changes?"
    // Traced at 600 twips a unit: Esc is one unit wide at x 0, the w:2 Shift two units at x 1, Fn
    // at x 3, and the second row's Shift at y 1 + 0.5, giving the 600, 1200 and 900 checked below;
    // the c entry is a colour, reported as left out.
    e.Import(R"([[{"c":"#777"},"Esc",{"w":2},"Shift","Fn"],[{"y":0.5},"Shift"]])");
    LayoutDocument& doc = e.p().doc;
    // Fn has no designer key, so only three keys appear, and the fixture's keys, such as 14, end
    // up unchecked.
    EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{50, 53, 80}));
    for (KeyIndex k : {50, 53, 80}) EXPECT_TRUE(e.p().main.chkKey[k].Checked()) << k;
    EXPECT_FALSE(e.p().main.chkKey[14].Checked());
    // The keys keep their places to each other, in the window's top left
    // corner, and the window closes around them.
    const LayoutKey& esc = doc.keys[50];
    EXPECT_EQ(esc.Left(), doc.SpaceX);
    EXPECT_EQ(esc.Top(), doc.SpaceY);
    EXPECT_EQ(KeyGeometry::Of(doc.keys[53]), (KeyGeometry{esc.Left() + 600, esc.Top(), 1200, 600}));
    EXPECT_EQ(KeyGeometry::Of(doc.keys[80]), (KeyGeometry{esc.Left(), esc.Top() + 900, 600, 600}));
    const Form& window = e.p().designer.Me;
    // The width 1800 spans Esc and the wide Shift only (600 + 1200), since the unmatched Fn takes
    // no place; the height 1500 is the second row's 900 offset plus its 600 height; both are
    // allowed 16 twips either way.
    EXPECT_NEAR(window.ClientWidth(), 1800 + 2.0 * doc.SpaceX, 16);
    EXPECT_NEAR(window.ClientHeight(), 1500 + 2.0 * doc.SpaceY, 16);
    EXPECT_EQ(doc.keys[50].TabIndex(), 0);
    EXPECT_EQ(doc.keys[80].TabIndex(), 2);
    // An import counts as an unsaved change and leaves the file name empty.
    EXPECT_TRUE(doc.Changed);
    EXPECT_EQ(doc.FileName, "");
    // The question, then one report.
    ASSERT_EQ(e.platform.messages.size(), 2u);
    const std::string& report = e.platform.messages[1].text;
    EXPECT_NE(report.find("Keys imported: 3"), std::string::npos) << report;
    // Unmatched labels are listed one per line, each indented by four spaces.
    EXPECT_NE(report.find("\n    Fn"), std::string::npos) << report;
    EXPECT_NE(report.find("Colours and profiles left out (the designer does not show them): 1"), std::string::npos)
        << report;
    // The last dialog filters for both JSON and Onboard files, so the one Import command takes
    // either format.
    EXPECT_EQ(e.platform.dialogs.back().pattern, "*.json *.onboard");
}

TEST(KleCommands, AFileThatIsNoLayoutChangesNothing) {
    struct Case {
        const char* name;
        const char* json;  // nullptr: the file is missing
        const char* reason;
    };
    const Case cases[] = {
        {"syntax", "[[\"A\",\n]]",
         "This file is not a keyboard layout that TPBDesigner can import.\n\n/in/layout.json\n"
         "line 2, column 1: unexpected character"},
        {"shape", "{\"rows\":[]}", "/in/layout.json\nthe file is not a list of rows"},
        {"missing", nullptr, "/in/none.json\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exchange e;
        e.platform.answers.push_back(MsgResult::No);
        if (c.json) {
            e.Import(c.json);
        } else {
            e.platform.dialogAnswers.push_back("/in/none.json");
            e.p().main.mnuFileImport.UserClick();
        }
        // Every failure leaves the four keys, key 15's moved rectangle and the changed flag as
        // they were.
        EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{14, 15, 16, 53}));
        EXPECT_EQ(KeyGeometry::Of(e.p().doc.keys[15]), (KeyGeometry{1200, 900, 1200, 600}));
        EXPECT_TRUE(e.p().doc.Changed);
        ASSERT_EQ(e.platform.messages.size(), 2u);
        // Message 0 is the save question; message 1 is the error, shown with the error icon.
        EXPECT_EQ(e.platform.messages[1].icon, MsgIcon::Error);
        EXPECT_NE(e.platform.messages[1].text.find(c.reason), std::string::npos) << e.platform.messages[1].text;
    }
}

// A translation of the messages file reaches the reader's reason too, so
// that the whole box is in one language; standard error keeps English.
TEST(KleCommands, TheReasonIsTranslatedWithTheMessage) {
    test::ProgramHarness h;
    // In the location template, %1, %2 and %3 take the line, the column and the translated reason.
    h.platform.files[h.platform.programFolder + "Messages-TPBD.txt"] =
        "Translations\n"
        ":Message.Import\nDiese Datei ist kein Tastaturlayout zum Einlesen.\n"
        ":Reason.Location\nZeile %1, Spalte %2: %3\n"
        ":Reason.Json.UnexpectedCharacter\nunerwartetes Zeichen\n"
        ":Reason.Kle.RowNotList\nZeile %1 ist keine Liste von Tasten\n";
    ASSERT_EQ(h.Start(), StartResult::Run);
    const std::pair<const char*, const char*> cases[] = {
        {"[[\"A\",\n]]", "Zeile 2, Spalte 1: unerwartetes Zeichen"},
        {"[[\"A\"],7]", "Zeile 2 ist keine Liste von Tasten"},
    };
    for (const auto& [json, reason] : cases) {
        h.platform.files["/in/x.json"] = json;
        h.platform.dialogAnswers.push_back("/in/x.json");
        h.program->main.mnuFileImport.UserClick();
        ASSERT_FALSE(h.platform.messages.empty());
        EXPECT_EQ(h.platform.messages.back().text,
                  std::string("Diese Datei ist kein Tastaturlayout zum Einlesen.\n\n/in/x.json\n") + reason);
    }
    // The standard-error line is checked once, after the loop, for the last case only, and it
    // stays in English.
    ASSERT_FALSE(h.platform.errors.empty());
    EXPECT_EQ(h.platform.errors.back(), "cannot import /in/x.json: row 2 is not a list of keys");
}

TEST(KleCommands, CancelledQuestionOrDialogImportsNothing) {
    Exchange e;
    // Cancel on the save question stops the command before the file dialog, so no dialog is
    // recorded.
    e.platform.answers.push_back(MsgResult::Cancel);
    e.Import(R"([["Esc"]])");
    EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{14, 15, 16, 53}));
    EXPECT_TRUE(e.platform.dialogs.empty());
}

TEST(KleCommands, ExportedLayoutImportsToTheSamePlaces) {
    Exchange e;
    e.platform.dialogAnswers.push_back("/out/layout.json");
    e.p().main.mnuFileExport.UserClick();
    ASSERT_EQ(e.platform.files.count("/out/layout.json"), 1u);
    const LayoutDocument& doc = e.p().doc;
    std::vector<KeyGeometry> before;
    for (KeyIndex k : {14, 15, 16, 53}) before.push_back(KeyGeometry::Of(doc.keys[k]));
    e.platform.answers.push_back(MsgResult::No);
    // Imports exactly what was just exported. The block may move to the top-left corner, so each
    // key is compared after removing key 14's offset.
    e.Import(e.platform.files["/out/layout.json"]);
    ASSERT_EQ(e.Shown(), (std::vector<KeyIndex>{14, 15, 16, 53}));
    // The whole block moves to the corner; each key keeps its place in it.
    const float dx = doc.keys[14].Left() - before[0].left, dy = doc.keys[14].Top() - before[0].top;
    std::size_t i = 0;
    for (KeyIndex k : {14, 15, 16, 53}) {
        const KeyGeometry b = before[i++];
        EXPECT_EQ(KeyGeometry::Of(doc.keys[k]), (KeyGeometry{b.left + dx, b.top + dy, b.width, b.height})) << k;
    }
}

TEST(KleCommands, KeyUnitComesFromTheSettings) {
    struct Case {
        const char* setting;
        double unit;
    };
    // Worked cases: "" gives the default 600 and "480" is taken as it is; "30", "6001" and "5x"
    // are refused, and each of them gives 600.
    for (const Case& c : {Case{"", 600}, Case{"480", 480}, Case{"30", 600}, Case{"6001", 600}, Case{"5x", 600}}) {
        Exchange e;
        e.platform.settings[{"TPBDesigner", "Settings", "KeyUnitTwips"}] = c.setting;
        EXPECT_EQ(e.p().main.KleUnitTwips(), c.unit) << c.setting;
    }
}

// The designer's own margin and the pixel grid change nothing: export,
// import and export again give the same file, and a layout on the unit grid
// goes out at its own unit places.
TEST(KleCommands, ExportImportExportIsAFixedPoint) {
    Exchange e;
    e.platform.answers.push_back(MsgResult::No);
    e.Import(Fixture("kle-60.json"));
    const std::string first = e.Export();
    // rfind at position 0 matches only at the start, so the file must begin with the opening
    // bracket line and the Esc row; a two-line label is written with an escaped \n inside it.
    EXPECT_EQ(first.rfind("[\n[\"Esc\",\"!\\n1\",\"@\\n2\",\"#\\n3\"", 0), 0u) << first;
    EXPECT_NE(first.find("\n[{\"w\":1.5},\"Tab\",\"Q\""), std::string::npos) << first;
    EXPECT_NE(first.find("{\"w\":2.75},\"Shift\"]"), std::string::npos) << first;
    // 0.025 would be SpaceX, 15 twips, over the 600-twip unit; its absence shows that the
    // designer's margin is not written into the offsets.
    EXPECT_EQ(first.find("0.025"), std::string::npos) << first;
    // Two further cycles show that re-importing an export changes nothing that the next export
    // writes.
    for (int cycle = 0; cycle < 2; ++cycle) {
        e.platform.answers.push_back(MsgResult::No);
        e.Import(first);
        EXPECT_EQ(e.Export(), first) << "cycle " << cycle;
    }
}

TEST(KleCommands, ImportReportsWhatItChanged) {
    Exchange e;
    e.platform.answers.push_back(MsgResult::No);
    // Traced: the blank "" in row 1 is a key, r:10 turns B, w:0.1 makes C too narrow, w2:2 gives D
    // a second rectangle, the 6.25-wide blank becomes the space bar, d:true makes x a decoration,
    // and Fn matches nothing; A, the blank, B, C, D and the space bar are the six keys.
    e.Import(R"([["A","",{"r":10},"B"],[{"r":0,"w":0.1},"C",{"w2":2},"D"],[{"w":6.25},"",{"d":true},"x","Fn"]])");
    // The wide blank lands on SpaceKey and the other blank on key 107.
    EXPECT_TRUE(e.p().doc.keys[SpaceKey].Visible());
    EXPECT_TRUE(e.p().doc.keys[107].Visible());
    EXPECT_EQ(e.platform.messages.back().text,
              "Keys imported: 6\n\n"
              "These labels found no key of the designer:\n    Fn\n\n"
              "Blank key made the space bar (the wide one of the bottom row): 1\n\n"
              "Blank keys placed on extended keys: 1\n\n"
              "Turned keys set upright at their places: 1\n\n"
              "Keys of two rectangles (an ISO Enter, a stepped key) kept as the main one: 1\n\n"
              "Keys narrower or lower than a quarter of a key unit, widened to it: 1\n\n"
              "Decorations left out (they are no keys): 1");
}

// Each dialog has its own caption; Import offers only a file that exists.
TEST(KleCommands, DialogsHaveTheirOwnCaptions) {
    Exchange e;
    const std::string documents = e.p().folders.DocumentsFolder;
    // This dialog gets no path, so the export stops there and writes nothing.
    e.platform.dialogAnswers.push_back(std::nullopt);
    e.p().main.mnuFileExport.UserClick();
    e.platform.answers.push_back(MsgResult::No);
    // No path is queued for this Import dialog; it is recorded with an empty file name.
    e.p().main.mnuFileImport.UserClick();
    e.platform.dialogAnswers.push_back(std::nullopt);
    e.p().main.mnuFileSaveTemplate.UserClick();
    // A layout of that name, and its export beside it.
    e.platform.dialogAnswers.push_back(documents + "/board.cfg");
    e.p().main.mnuFileSaveAs.UserClick();
    e.platform.files[documents + "/board.json"] = "[[\"A\"]]";
    e.p().main.mnuFileImport.UserClick();
    // Five dialogs: Export, Import, Save As Template, Save As and the second Import. The Save As
    // dialog, index 3, is checked on its own below for its empty title.
    ASSERT_EQ(e.platform.dialogs.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> seen = {
        {e.platform.dialogs[0].title, e.platform.dialogs[0].fileName},
        {e.platform.dialogs[1].title, e.platform.dialogs[1].fileName},
        {e.platform.dialogs[2].title, e.platform.dialogs[2].fileName},
        {e.platform.dialogs[4].title, e.platform.dialogs[4].fileName},
    };
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<std::string, std::string>>{
            {"Export", "User.json"}, {"Import", ""}, {"Save As Template", "User.cfg"}, {"Import", "board.json"}}));
    // Open and Save As keep the system's own captions.
    EXPECT_EQ(e.platform.dialogs[3].title, "");
}

// A layout of the editors dropped onto a window is imported, after the
// question about unsaved changes, as the menu does.
TEST(KleCommands, ADroppedJsonFileIsImported) {
    Exchange e;
    e.platform.files["/in/drop.json"] = R"([["Esc","Q"]])";
    // The first drop is answered Cancel at the save question, so nothing is imported, yet
    // OpenDroppedFiles still returns true for this list.
    e.platform.answers.push_back(MsgResult::Cancel);
    EXPECT_TRUE(e.p().main.OpenDroppedFiles({"/in/notes.txt", "/in/drop.json"}));
    EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{14, 15, 16, 53}));
    e.platform.answers.push_back(MsgResult::No);
    EXPECT_TRUE(e.p().main.OpenDroppedFiles({"/in/drop.json"}));
    // The two labels become keys 30 and 50, listed in index order.
    EXPECT_EQ(e.Shown(), (std::vector<KeyIndex>{30, 50}));
    EXPECT_EQ(e.platform.messages.back().text, "Keys imported: 2");
    // Dropped files are imported without any file dialog.
    EXPECT_TRUE(e.platform.dialogs.empty());
    // Worked cases: the extension matches in any letter case, and .cfg is taken as well;
    // "/a/.json" is taken, but "/a/json", a .txt ending and a bare ".json" with no folder are
    // refused.
    for (const auto& [path, taken] : std::vector<std::pair<std::string, bool>>{{"/a/x.json", true},
                                                                               {"/a/x.JSON", true},
                                                                               {"/a/x.cfg", true},
                                                                               {"/a/.json", true},
                                                                               {"/a/json", false},
                                                                               {"/a/x.json.txt", false},
                                                                               {".json", false}}) {
        EXPECT_EQ(TakesDroppedFile(path), taken) << path;
    }
}

// The Buffer key brings its display box, as a checked Buffer key does; the
// box is no key of the export.
TEST(KleCommands, TheBufferKeyBringsItsDisplayBox) {
    Exchange e;
    e.platform.answers.push_back(MsgResult::No);
    // The Buffer label checks BufferKey, and BufferKey brings BufferBoxKey, placed one SpaceX to
    // its right at the same top.
    e.Import(R"([["Esc","Buffer"]])");
    const LayoutDocument& doc = e.p().doc;
    const LayoutKey& box = doc.keys[BufferBoxKey];
    ASSERT_TRUE(box.Visible());
    EXPECT_EQ(box.Left(), doc.keys[BufferKey].Left() + doc.keys[BufferKey].Width() + doc.SpaceX);
    EXPECT_EQ(box.Top(), doc.keys[BufferKey].Top());
    EXPECT_EQ(box.BackColor(), Colors::BufferBox);
    // The export holds only Esc and Buffer, on one row between an opening line and a closing line;
    // the display box has no entry.
    EXPECT_EQ(e.Export(), "[\n[\"Esc\",\"Buffer\"]\n]\n");
}

TEST(KleCommands, AnEmptyLayoutIsNotExported) {
    Exchange e;
    e.platform.answers.push_back(MsgResult::No);
    // New clears the layout after the save question, so Export has nothing to write.
    e.p().main.mnuFileNew.UserClick();
    e.platform.dialogAnswers.push_back("/out/empty.json");
    e.p().main.mnuFileExport.UserClick();
    // This check runs before the file dialog: the queued path is never taken and no dialog is
    // recorded.
    EXPECT_EQ(e.platform.messages.back().text, "The layout has no keys to export.");
    EXPECT_EQ(e.platform.files.count("/out/empty.json"), 0u);
    EXPECT_TRUE(e.platform.dialogs.empty());
}

}  // namespace
}  // namespace tpb
