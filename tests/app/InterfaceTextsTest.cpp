#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

TEST(InterfaceTexts, WithoutAMessagesFileEveryTextIsItsDefault) {
    test::StartedProgram t;
    frmSelectKeys& m = t.p().main;
    EXPECT_EQ(t.d().Me.Caption(), "Keyboard Layout");
    EXPECT_EQ(t.d().ModeCaption(1), "Keyboard Layout- Default Size");
    EXPECT_EQ(t.d().ModeCaption(2), "Keyboard Layout- Switch to Small Key Caps Size");
    EXPECT_EQ(t.d().ModeCaption(3), "Keyboard Layout- Minimum Size");
    EXPECT_EQ(m.TabStrip1.tabs.at(3), "Layout Sizing");
    EXPECT_EQ(m.cmdOptionsSize[2].Caption(), "Set &Switch To Small Keycaps Size");
    EXPECT_EQ(m.mnuHelpToolTips.Caption(), "Show &ToolTips");
    EXPECT_EQ(t.p().prompts[Prompt::Save], "Save changes?");
    EXPECT_EQ(t.p().prompts[Prompt::TooLarge],
              "The keyboard layout was created assuming a higher screen resolution. It will be resized.");
}

// A translation replaces the texts it has, and every other text keeps its
// default; the display-mode captions start with the translated design
// caption unless they have their own.
TEST(InterfaceTexts, ATranslationReplacesWhatItNames) {
    test::ProgramHarness h;
    Program& p = *h.program;
    // A messages file beside the program, in UTF-8.
    h.platform.files[h.platform.programFolder + "Messages-TPBD.txt"] =
        "Translations of TPBDesigner\n"
        ":Designer\nTastatur\n"
        ":Designer.MinimumSize\nKleinste Größe\n"
        ":Sizing.Options\nGrößen\n"
        ":Options.DefaultSize\nStandardgröße festlegen\n"
        ":mnuFile.Show\nTipps zeigen\n"
        ":mnuUndo\nRückgängig\n"
        ":Message.Accept.Default\nNeue Standardgröße\nübernehmen?\n"
        ":select.filloption.samesize\nGleich groß\n";
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = p.main;
    EXPECT_EQ(p.designer.Me.Caption(), "Tastatur");
    EXPECT_EQ(p.designer.ModeCaption(1), "Tastatur- Default Size");
    EXPECT_EQ(p.designer.ModeCaption(3), "Kleinste Größe");
    EXPECT_EQ(m.TabStrip1.tabs.at(3), "Größen");
    EXPECT_EQ(m.TabStrip1.tabs.at(0), "Keys");
    EXPECT_EQ(m.cmdOptionsSize[1].Caption(), "Standardgröße festlegen");
    EXPECT_EQ(m.cmdOptionsSize[0].Caption(), "Change Desi&gn Mode Key Size");
    EXPECT_EQ(m.mnuFileToolTips.Caption(), "Tipps zeigen");
    EXPECT_EQ(m.mnuHelpToolTips.Caption(), "Tipps zeigen");
    EXPECT_EQ(m.mnuHelpKeyToolTips.Caption(), "Show &Key ToolTips");
    EXPECT_EQ(p.designer.mnuUndo.Caption(), "Rückgängig");
    EXPECT_EQ(m.optFillRow[0].Caption(), "Gleich groß");
    EXPECT_EQ(p.prompts[Prompt::AcceptDefaultSize], "Neue Standardgröße\r\nübernehmen?");
    EXPECT_EQ(p.prompts[Prompt::Save], "Save changes?");
}

// Every tooltip of the two windows is registered in one order: the
// controls of the pages, the tab strip's four lines, then the key tooltips,
// which the splash counts up to its end.
TEST(InterfaceTexts, ToolTipsAreNumberedControlsFirstThenKeys) {
    test::ProgramHarness h;
    h.platform.files[h.platform.programFolder + "Messages-TPBD.txt"] =
        ":ToolTips.SizingManual.Default\nStandardgröße von Hand setzen.\n"
        ":ToolTips.Tabs.Select\nTasten wählen.\n";
    ASSERT_EQ(h.Start(), StartResult::Run);
    Program& p = *h.program;
    const ToolTipTable& tips = p.toolTips;
    EXPECT_EQ(tips.Owner(0), &p.main.fraAutomatic);
    EXPECT_EQ(tips.Owner(15), &p.main.TabStrip1);
    EXPECT_EQ(tips.FirstKeyToolTip, 43);
    EXPECT_EQ(tips.Owner(43), &p.main.chkKey[0]);
    EXPECT_EQ(tips.Last(), SplashProgressMax);
    EXPECT_EQ(tips.Owner(SplashProgressMax), &p.doc.keys[KeyCount - 1]);
    EXPECT_EQ(p.main.cmdOptionsSize[1].ToolTipText(), "Standardgröße von Hand setzen.");
    EXPECT_EQ(p.main.TabStrip1.ToolTipText(),
              "Select and unselect the keys that will appear on the keyboard.\r\nTasten wählen.\r\n"
              "Advanced options for controlling automatic spacing of keys.\r\n"
              "Display and modify the keyboard layout sizing.");
    // The group labels carry their own tooltips, outside the numbering.
    EXPECT_EQ(p.main.lblAlignEdges.ToolTipText(),
              "Makes all selected keys line up with the specified edge of the template key.");
}

}  // namespace
}  // namespace tpb
