#include <gtest/gtest.h>

#include <sstream>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::Rect;
using test::RectOf;

struct Fonts : test::StartedProgram {
    Fonts() {
        // Keys that all hold their captions, so that a font that fits
        // changes nothing else.
        for (KeyIndex k : {50, 56, 57, 58, 1, 2, 3, 13, 14, 15, 16, 30, 45, 53}) p().main.chkKey[k].SetValue(1);
        p().main.chkShow[1].UserClick();
        p().main.chkShow[0].UserClick();
        p().doc.Changed = false;
    }
    frmSelectKeys& m() { return p().main; }
    void Choose(const std::string& name, float size, bool bold = true, bool italic = false) {
        platform.fontAnswers.push_back(FontSpec{name, size, bold, italic});
        m().mnuOptionsFont.UserClick();
    }
    std::vector<Rect> Keys() const {
        std::vector<Rect> r;
        for (const LayoutKey& k : program->doc.keys) r.push_back(RectOf(k));
        return r;
    }
};

TEST(KeyFont, AFontThatFitsChangesOnlyTheLetters) {
    Fonts t;
    LayoutDocument& doc = t.p().doc;
    const std::vector<Rect> keys = t.Keys();
    const SizePreset design = doc.DesignSize;
    const FontSpec esc = doc.keys[50].Font();
    t.Choose("Courier", 10, false, true);
    // The dialog started from the letter keys' font.
    ASSERT_EQ(t.platform.fontPresets.size(), 1u);
    EXPECT_EQ(t.platform.fontPresets[0], (FontSpec{"MS Sans Serif", 12, true, false}));
    EXPECT_EQ(doc.KeyFont, (KeyFontSpec{"Courier", false, true, 10}));
    EXPECT_EQ(doc.keys[14].Font(), (FontSpec{"Courier", 10, false, true}));
    EXPECT_EQ(doc.keys[30].Font(), (FontSpec{"Courier", 10, false, true}));
    EXPECT_EQ(t.m().chkKey[14].Font().name, "Courier");
    EXPECT_TRUE(t.m().chkKey[14].Font().italic);
    EXPECT_EQ(doc.keys[50].Font(), esc);
    EXPECT_EQ(t.Keys(), keys);
    EXPECT_EQ(doc.DesignSize, design);
    EXPECT_TRUE(doc.Changed);
    EXPECT_TRUE(t.d().mnuUndo.Enabled());
    // The next dialog starts from the font just chosen.
    t.Choose("Courier", 11);
    EXPECT_EQ(t.platform.fontPresets[1], (FontSpec{"Courier", 10, false, true}));
}

// A font chosen while a preview is shown is a change of the design: the
// layout returns to design mode first, and undo brings back that design.
TEST(KeyFont, AChoiceInAPreviewChangesTheDesign) {
    Fonts t;
    const std::vector<Rect> keys = t.Keys();
    t.m().chkShow[3].UserClick();
    t.Choose("Courier", 10);
    EXPECT_EQ(t.p().doc.DisplayMode, 0);
    EXPECT_TRUE(t.m().chkShow[0].Value());
    EXPECT_EQ(t.p().doc.KeyCapSize, 1);
    EXPECT_EQ(t.Keys(), keys);
    t.d().mnuUndo.UserClick();
    EXPECT_EQ(t.Keys(), keys);
    EXPECT_EQ(t.p().doc.KeyFont, KeyFontSpec{});
}

TEST(KeyFont, CancellingTheDialogChangesNothing) {
    Fonts t;
    const std::vector<Rect> keys = t.Keys();
    const std::size_t changes = t.d().History().UndoCount();
    t.m().mnuOptionsFont.UserClick();  // no answer: cancelled
    EXPECT_EQ(t.p().doc.KeyFont, KeyFontSpec{});
    EXPECT_EQ(t.Keys(), keys);
    EXPECT_FALSE(t.p().doc.Changed);
    EXPECT_EQ(t.d().History().UndoCount(), changes);  // nothing to undo
}

TEST(KeyFont, SizesRoundHalfToEven) {
    struct Case {
        float chosen;
        std::int16_t stored;
    };
    for (const Case& c : {Case{12.5f, 12}, Case{13.5f, 14}, Case{9.4f, 9}}) {
        Fonts t;
        t.Choose("MS Sans Serif", c.chosen);
        EXPECT_EQ(t.p().doc.KeyFont.size, c.stored) << c.chosen;
        EXPECT_EQ(t.p().doc.keys[14].Font().size, c.stored) << c.chosen;
    }
}

// A much larger font: the window and every key grow by the same factors
// until each letter holds its caption, and that is the new design.
TEST(KeyFont, ALargerFontGrowsTheLayoutUntilEveryLetterFits) {
    Fonts t;
    LayoutDocument& doc = t.p().doc;
    frmDesigner& d = t.d();
    // Presets set by hand are cleared; automatic ones stay automatic.
    doc.DefaultKeyboardSize = {9000, 3000};
    t.m().chkOptionsSize[1].SetValue(0);
    const SizePreset design = doc.DesignSize;
    const Rect esc = RectOf(doc.keys[50]);
    const Rect space = RectOf(doc.keys[45]);
    t.Choose("MS Sans Serif", 48);
    EXPECT_GT(doc.DesignSize.width, design.width);
    EXPECT_GT(doc.DesignSize.height, design.height);
    EXPECT_EQ(doc.DesignSize.width, Whole(d.Me.Width()));
    EXPECT_EQ(doc.DesignSize.height, Whole(d.Me.Height()));
    const LayoutKey& a = doc.keys[14];
    const TextExtent caption = t.platform.MeasureText(a.Font(), "A");
    for (KeyIndex k : {14, 15, 16, 30}) {
        EXPECT_EQ(doc.keys[k].Font().size, 48) << k;
        EXPECT_GE(doc.keys[k].Width(), d.GetKeyMinWidth(k)) << k;
        EXPECT_GE(doc.keys[k].Height(), d.GetKeyMinHeight(k)) << k;
        EXPECT_GE(doc.keys[k].Height(), caption.height) << k;
    }
    // Every key grew with the window, by the same factors.
    const double fx = doc.keys[50].Width() / esc.width;
    const double fy = doc.keys[50].Height() / esc.height;
    EXPECT_GT(fx, 1);
    EXPECT_GT(fy, 1);
    EXPECT_NEAR(doc.keys[45].Left() / space.left, fx, 0.01);
    EXPECT_EQ(doc.DefaultKeyboardSize, SizePreset{});
    // The design records hold the grown layout.
    for (KeyIndex k = 0; k < KeyCount; ++k) EXPECT_EQ(Rect(doc.KeyDesignRecords[k]), RectOf(doc.keys[k])) << k;
}

// A layout window near the screen's bottom right grows to the right and
// down; it then moves back onto the screen, as a layout read from a file
// does, so that no key lies off the screen.
TEST(KeyFont, AGrownWindowStaysOnTheScreen) {
    Fonts t;
    Form& layout = t.d().Me;
    const ScreenMetrics screen = t.platform.Screen();
    const float margin = 150;
    layout.MoveWindow(screen.width - layout.Width() - margin, screen.height - layout.Height() - margin, layout.Width(),
                      layout.Height());
    const float width = layout.Width(), height = layout.Height();
    t.Choose("MS Sans Serif", 28);
    ASSERT_GT(layout.Width(), width + margin);
    ASSERT_GT(layout.Height(), height + margin);
    ASSERT_LE(layout.Width(), screen.width);
    ASSERT_LE(layout.Height(), screen.height);
    EXPECT_GE(layout.Left(), 0);
    EXPECT_GE(layout.Top(), 0);
    EXPECT_LE(layout.Left() + layout.Width(), screen.width);
    EXPECT_LE(layout.Top() + layout.Height(), screen.height);
    // It moved, and kept the size it grew to.
    EXPECT_EQ(t.p().doc.DesignSize.width, Whole(layout.Width()));
    EXPECT_EQ(t.p().doc.DesignSize.height, Whole(layout.Height()));
}

TEST(KeyFont, UndoRestoresBothFontsAndTheLayout) {
    Fonts t;
    LayoutDocument& doc = t.p().doc;
    const std::vector<Rect> keys = t.Keys();
    const SizePreset design = doc.DesignSize;
    t.Choose("Courier", 48, false, true);
    ASSERT_NE(doc.DesignSize, design);
    t.d().mnuUndo.UserClick();
    EXPECT_EQ(doc.KeyFont, KeyFontSpec{});
    EXPECT_EQ(doc.keys[14].Font(), (FontSpec{"MS Sans Serif", 12, true, false}));
    EXPECT_EQ(t.m().chkKey[14].Font().name, "MS Sans Serif");
    EXPECT_EQ(t.Keys(), keys);
    EXPECT_EQ(doc.DesignSize, design);
}

TEST(KeyFont, ALetterShowingAPictureKeepsEightPoints) {
    Fonts t;
    t.platform.pictureFiles[t.p().folders.LookupFolder + "K-Set1-B.bmp"] = {24, 24};
    // The letter B gets a user picture through a key-cap file of the
    // configuration, then the font changes.
    t.p().faces.userLargeFound[15] = true;
    t.p().faces.userLarge[15] = std::make_shared<PictureData>(24, 24, "B");
    t.m().SetFaces();
    ASSERT_TRUE(t.m().chkKey[15].Caption().empty());
    t.Choose("MS Sans Serif", 16);
    EXPECT_EQ(t.p().doc.keys[15].Font().size, 8);
    EXPECT_EQ(t.p().doc.keys[14].Font().size, 16);
}

TEST(KeyFont, TheFileCarriesTheNewFont) {
    Fonts t;
    t.Choose("DejaVu Serif", 14, false, true);
    t.platform.dialogAnswers.push_back("/layouts/f.cfg");
    t.m().mnuFileSaveAs.UserClick();
    std::istringstream file(t.platform.files["/layouts/f.cfg"]);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(file, line) && lines.size() < 5) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "DejaVu Serif");
    EXPECT_EQ(lines[2], "False");
    EXPECT_EQ(lines[3], "True");
    EXPECT_EQ(lines[4], "14");
}

// A font name the system lacks stays in the layout as the file had it.
TEST(KeyFont, AnUnknownFontNameIsKeptAsWritten) {
    Fonts t;
    t.Choose("MS Sans Serif", 13);
    t.platform.dialogAnswers.push_back("/layouts/g.cfg");
    t.m().mnuFileSaveAs.UserClick();
    const std::string saved = t.platform.files["/layouts/g.cfg"];
    ASSERT_EQ(saved.rfind("3\r\nMS Sans Serif\r\nTrue\r\nFalse\r\n13\r\n", 0), 0u);
    t.m().OpenFile("/layouts/g.cfg");
    EXPECT_EQ(t.p().doc.KeyFont, (KeyFontSpec{"MS Sans Serif", true, false, 13}));
    t.platform.dialogAnswers.push_back("/layouts/h.cfg");
    t.m().mnuFileSaveAs.UserClick();
    EXPECT_EQ(t.platform.files["/layouts/h.cfg"].substr(0, 40), saved.substr(0, 40));
}

}  // namespace
}  // namespace tpb
