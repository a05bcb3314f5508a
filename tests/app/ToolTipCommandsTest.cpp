/*
 * Tests the two tooltip switches, general tooltips and key tooltips, each reachable from a File
 * menu item and a Help menu item. TipState gathers what a started program shows and what it saved.
 * StateOf builds a TipState from a harness, checking along the way that paired menu items agree
 * and that the key tooltips on a check box, a layout key and the layout surface switch together.
 * Further tests check that tooltip texts are read from a messages file and that Help Topics either
 * opens the guide or says why it could not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;

// What the user sees of the tooltips and what was saved for the next run.
struct TipState {
    bool tipsMarked, keyTipsMarked;  // File and Help items alike
    // The stored Tips and KeyTips settings as text, or "(none)" when nothing is stored.
    std::string savedTips, savedKeyTips;
    // Whether a label, the key controls and the key pages show any tooltip text at all.
    bool labelTips, keyTips, pageTips;
    // The defaulted equality lets EXPECT_EQ compare whole states, and operator<< below prints both
    // sides when they differ.
    bool operator==(const TipState&) const = default;
};

std::ostream& operator<<(std::ostream& o, const TipState& s) {
    return o << "marks " << s.tipsMarked << s.keyTipsMarked << " saved " << s.savedTips << "/" << s.savedKeyTips
             << " shown label " << s.labelTips << " key " << s.keyTips << " page " << s.pageTips;
}

// Falls back to "(none)" so that a setting which was never written differs from any value that was
// saved.
std::string Saved(test::FakePlatform& platform, const char* key) {
    return platform.GetSetting(DesignerApp, SettingsSection, key, "(none)");
}

TipState StateOf(ProgramHarness& h) {
    Program& p = *h.program;
    EXPECT_EQ(p.main.mnuFileToolTips.Checked(), p.main.mnuHelpToolTips.Checked());
    EXPECT_EQ(p.main.mnuFileKeyToolTips.Checked(), p.main.mnuHelpKeyToolTips.Checked());
    // Key tooltips count as on when check box 20 has any text. The layout key and the surface must
    // match it.
    const bool keyTips = !p.main.chkKey[20].ToolTipText().empty();
    // Every key tooltip goes with the others.
    EXPECT_EQ(keyTips, !p.doc.keys[117].ToolTipText().empty());
    EXPECT_EQ(keyTips, !p.designer.Frame.ToolTipText().empty());
    // Pages count as showing tooltips only when both the first and the fifth page have text.
    return {p.main.mnuFileToolTips.Checked(),
            p.main.mnuFileKeyToolTips.Checked(),
            Saved(h.platform, "Tips"),
            Saved(h.platform, "KeyTips"),
            !p.main.lblExpandMethod.ToolTipText().empty(),
            keyTips,
            !p.main.Page[0].ToolTipText().empty() && !p.main.Page[4].ToolTipText().empty()};
}

TEST(ToolTipCommands, OnAndOffCombinations) {
    const struct {
        const char* name;
        const char* storedTips;
        const char* storedKeyTips;
        std::string clicks;  // T / K: File items, t / k: Help items
        TipState expected;
    } cases[] = {
        {"both on", "True", "True", "", {true, true, "True", "True", true, true, false}},
        {"tooltips off takes key tooltips along", "True", "True", "T", {false, false, "False", "False", false, false, false}},
        {"tooltips on again leaves key tooltips off", "True", "True", "Tt",
         {true, false, "True", "False", true, false, false}},
        {"key tooltips off", "True", "True", "K", {true, false, "True", "False", true, false, false}},
        {"key tooltips on again, pages too", "True", "True", "Kk", {true, true, "True", "True", true, true, true}},
        {"tooltips off takes the pages' tooltip along", "True", "True", "KkT",
         {false, false, "False", "False", false, false, false}},
        {"stored off", "False", "False", "", {false, false, "False", "False", false, false, false}},
        {"key tooltips on turns both on", "False", "False", "k", {true, true, "True", "True", true, true, false}},
        {"stored key tooltips off", "True", "False", "", {true, false, "True", "False", true, false, false}},
        {"key tooltips cannot outlive tooltips", "False", "True", "", {false, false, "False", "False", false, false, false}},
        {"tooltips on from stored off", "False", "False", "T", {true, false, "True", "False", true, false, false}},
    };
    // Each case stores both settings before Start, then plays its clicks in order. For example,
    // "KkT" turns key tooltips off and on again, which gives the pages their tooltip, then turns
    // tooltips off, clearing everything and saving False for both. Pages have no tooltip straight
    // after start, even with both switches on.
    for (const auto& c : cases) {
        ProgramHarness h;
        h.platform.SaveSetting(DesignerApp, SettingsSection, "Tips", c.storedTips);
        h.platform.SaveSetting(DesignerApp, SettingsSection, "KeyTips", c.storedKeyTips);
        ASSERT_EQ(h.Start(), StartResult::Run) << c.name;
        frmSelectKeys& main = h.program->main;
        for (char click : c.clicks) {
            switch (click) {
                case 'T': main.mnuFileToolTips.UserClick(); break;
                case 't': main.mnuHelpToolTips.UserClick(); break;
                case 'K': main.mnuFileKeyToolTips.UserClick(); break;
                case 'k': main.mnuHelpKeyToolTips.UserClick(); break;
            }
        }
        EXPECT_EQ(StateOf(h), c.expected) << c.name;
    }
}

TEST(ToolTipCommands, TextsComeFromTheMessagesFile) {
    ProgramHarness h;
    // The file has CRLF lines: a first line, then lines starting with ':' that name a text, each
    // followed by that text. The lblAlignEdges text loses its surrounding spaces, while the markup
    // and the '&' pass through unchanged.
    h.platform.files["/opt/tpbdesigner/Messages-TPBD.txt"] =
        "Translation\r\n"
        ":ToolTip.SelectKeys\r\nChoose the keys <b>here</b> & there\r\n"
        ":toolTips.select.align\r\n  Line the keys up.  \r\n"
        ":Designer\r\nMy Layout\r\n";
    ASSERT_EQ(h.Start(), StartResult::Run);
    Program& p = *h.program;
    EXPECT_EQ(p.main.chkKey[0].ToolTipText(), "Choose the keys <b>here</b> & there");
    EXPECT_EQ(p.main.chkKey[116].ToolTipText(), "Choose the keys <b>here</b> & there");
    EXPECT_EQ(p.main.lblAlignEdges.ToolTipText(), "Line the keys up.");
    // No entry names this label, so it keeps its built-in text, double space included.
    EXPECT_EQ(p.main.lblAdjustSize.ToolTipText(),
              "The specified dimension of all selected  keys will be changed to match the template key.");
    // The :Designer entry sets the layout window's caption.
    EXPECT_EQ(p.designer.Me.Caption(), "My Layout");
    // The built-in text of the layout keys is long: it shows on two lines.
    EXPECT_EQ(p.doc.keys[0].ToolTipText(),
              "Ctrl or Shift with arrow keys will move the key. Alt with arrow\r\nkeys will increase the size and "
              "Ctrl with Alt or Ctrl with Shift\r\nand arrow keys will decrease the size.");
    // The key check boxes, the layout surface and the 118 layout keys.
    EXPECT_EQ(p.toolTips.Last() - p.toolTips.FirstKeyToolTip + 1, 117 + 1 + 118);

    // Off and on again: the labels get the same texts back.
    p.main.mnuFileToolTips.UserClick();
    // Turning tooltips off clears the label, and turning them on restores the text read from the
    // file.
    EXPECT_EQ(p.main.lblAlignEdges.ToolTipText(), "");
    p.main.mnuFileToolTips.UserClick();
    EXPECT_EQ(p.main.lblAlignEdges.ToolTipText(), "Line the keys up.");
    // Key tooltips went off with the others; on again, the key pages get
    // the same text.
    p.main.mnuFileKeyToolTips.UserClick();
    // The page now gets the same text as the key check boxes.
    EXPECT_EQ(p.main.Page[0].ToolTipText(), "Choose the keys <b>here</b> & there");

    // Quitting takes every tooltip away, and the switches do nothing after.
    p.main.Quit();
    // After Quit, the two key tooltip clicks must leave the check box without text.
    EXPECT_TRUE(p.toolTips.Destroyed());
    EXPECT_EQ(p.main.chkKey[0].ToolTipText(), "");
    p.main.mnuFileKeyToolTips.UserClick();
    p.main.mnuFileKeyToolTips.UserClick();
    EXPECT_EQ(p.main.chkKey[0].ToolTipText(), "");
}

// Help Topics opens the guide; when the guide is missing, or no browser
// could show it (at once, or when the desktop's opener ends later), the
// user is told so and where the guide is.
TEST(ToolTipCommands, HelpTopicsOpensTheGuideOrSaysWhyNot) {
    const struct {
        const char* name;
        bool present;
        bool openFails;
        bool openFailsLater;
        const char* message;  // "" when none
    } cases[] = {
        {"opened", true, false, false, ""},
        {"missing", false, false, false, "The help file is missing:"},
        {"no browser", true, true, false, "No web browser could be started to show the help file:"},
        {"no browser, found later", true, false, true, "No web browser could be started to show the help file:"},
    };
    // Each case sets whether the guide exists and how opening it fails. The guide's path must
    // start with the program folder.
    for (const auto& c : cases) {
        ProgramHarness h;
        ASSERT_EQ(h.Start(), StartResult::Run);
        Program& p = *h.program;
        const std::string help = p.folders.HelpFile;
        EXPECT_EQ(help.rfind(p.folders.ProgramFolder, 0), 0U) << c.name;
        if (c.present) h.platform.files[help] = "<html></html>";
        h.platform.openFails = c.openFails;
        h.platform.openFailsLater = c.openFailsLater;
        p.main.mnuHelpTopics.UserClick();
        // The guide is handed to the opener only when it exists, so a missing guide is reported
        // without any attempt to open it.
        EXPECT_EQ(h.platform.openedDocuments, c.present ? std::vector<std::string>{help} : std::vector<std::string>{})
            << c.name;
        // A later failure shows no message until the queued callback runs, which plays the opener
        // ending.
        if (c.openFailsLater) {
            EXPECT_TRUE(h.platform.messages.empty()) << c.name;
            ASSERT_EQ(h.platform.laterOpenFailures.size(), 1U) << c.name;
            h.platform.laterOpenFailures[0]();
        }
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(h.platform.messages.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(h.platform.messages.size(), 1U) << c.name;
        // The text is the case's sentence, then CRLF, then the guide's path, shown with an
        // exclamation icon under the program's title.
        EXPECT_EQ(h.platform.messages[0].text, std::string(c.message) + "\r\n" + help) << c.name;
        EXPECT_EQ(h.platform.messages[0].icon, MsgIcon::Exclamation) << c.name;
        EXPECT_EQ(h.platform.messages[0].title, "TPBDesigner") << c.name;
    }
}

}  // namespace
}  // namespace tpb
