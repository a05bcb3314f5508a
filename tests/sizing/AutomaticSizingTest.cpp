#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ScreenOf;

struct Sizing : test::StartedProgram {
    explicit Sizing(ScreenMetrics screen = ScreenOf(1024, 768)) : StartedProgram(screen) {}
    std::int32_t Round(double v) { return static_cast<std::int32_t>(RoundHalfEven(v)); }
};

TEST(AutomaticSizing, EmptyLayoutGivesTheDesignSize) {
    Sizing s;
    s.p().sizing.ComputeKeyboardSizes();
    const SizePreset design = s.p().doc.DesignSize;
    EXPECT_EQ(s.p().doc.DefaultKeyboardSize, design);
    // The computed switch size falls below the minimum: it takes the default.
    EXPECT_EQ(s.p().doc.SwitchSize, design);
    EXPECT_EQ(s.p().doc.MinimumKeyboardSize, design);
    EXPECT_FALSE(s.d().State().GeometryChanged());
}

TEST(AutomaticSizing, ACaptionNeedingMoreRoomGrowsTheDefaultSize) {
    Sizing s;
    // "A" in 15 points regular is 180 twips wide in the fake metrics; with
    // 6 pixels (90 twips) it needs 270 twips, 1.2 x a 225-twip key.
    s.p().doc.KeyFont = {"MS Sans Serif", false, false, 15};
    s.p().main.SetFaces();
    s.Place(14, 15, 15, 225, 900);
    s.p().sizing.ComputeKeyboardSizes();
    const SizePreset design = s.p().doc.DesignSize;
    const double nc = s.d().State().NonClientHeight();
    EXPECT_EQ(s.p().doc.DefaultKeyboardSize.width, s.Round(design.width * 1.2f));
    // Height: (450 + 90) / 900 = 0.6 for large caps.
    EXPECT_EQ(s.p().doc.DefaultKeyboardSize.height, s.Round((design.height - nc) * 0.6f + nc));
    EXPECT_EQ(s.p().sizing.CriticalWidthKey, 14);
}

TEST(AutomaticSizing, OptionsOfTapboard) {
    struct Case {
        bool large, small, shrink;
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        Sizing s;
        LayoutDocument& doc = s.p().doc;
        s.Place(45, 15, 15, 1500, 600);
        s.Place(13, 1530, 15, 900, 600);
        doc.AllowLargeKeyCaps = c.large;
        doc.AllowSmallKeyCaps = c.small;
        doc.AllowShrink = c.shrink;
        s.p().sizing.ComputeKeyboardSizes();
        if (!c.large) {
            EXPECT_EQ(doc.SwitchSize, (SizePreset{SwitchSizeNotAllowed, SwitchSizeNotAllowed}));
        }
        if (!c.small) {
            EXPECT_EQ(doc.SwitchSize, SizePreset{});
        }
        if (!c.shrink) {
            EXPECT_EQ(doc.MinimumKeyboardSize, doc.DefaultKeyboardSize);
        }
        if (c.large && c.small && !c.shrink) {
            // Shrinking not allowed wins over a stored minimum as well.
            s.p().main.chkOptionsSize[3].SetValue(0);
            doc.MinimumKeyboardSize = {2000, 1000};
            s.d().State().NoteGeometryChanged();
            s.p().sizing.ComputeKeyboardSizes();
            EXPECT_EQ(doc.MinimumKeyboardSize, doc.DefaultKeyboardSize);
        }
    }
}

TEST(AutomaticSizing, LargeCapsNotAllowedUseTheSmallFactors) {
    Sizing s;
    LayoutDocument& doc = s.p().doc;
    s.Place(45, 15, 15, 900, 600);
    doc.AllowLargeKeyCaps = false;
    s.p().sizing.ComputeKeyboardSizes();
    const SizePreset def = doc.DefaultKeyboardSize;
    const SizePreset min = doc.MinimumKeyboardSize;
    EXPECT_EQ(def, min);  // Lw, Lh take Sw, Sh
}

TEST(AutomaticSizing, ManualValuesAndTheConsistencyReset) {
    Sizing s;
    LayoutDocument& doc = s.p().doc;
    frmSelectKeys& m = s.p().main;
    s.Place(20, 15, 15, 900, 600);
    for (int i = 1; i <= 3; ++i) m.chkOptionsSize[static_cast<std::size_t>(i)].SetValue(0);
    EXPECT_EQ(doc.AutoDefaultSize, 0);
    // Widths contradict each other (switch >= default, switch < minimum);
    // heights do not.
    doc.DefaultKeyboardSize = {5000, 3000};
    doc.SwitchSize = {6000, 2500};
    doc.MinimumKeyboardSize = {7000, 2000};
    s.p().sizing.ComputeKeyboardSizes();
    EXPECT_NE(doc.DefaultKeyboardSize.width, 5000);
    EXPECT_NE(doc.SwitchSize.width, 6000);
    EXPECT_NE(doc.MinimumKeyboardSize.width, 7000);
    EXPECT_EQ(doc.DefaultKeyboardSize.height, 3000);
    EXPECT_EQ(doc.SwitchSize.height, 2500);
    EXPECT_EQ(doc.MinimumKeyboardSize.height, 2000);
    // An unchecked box keeps its manual value through every recomputation;
    // checking it discards the value at once.
    doc.DefaultKeyboardSize = {4321, 2345};
    s.d().State().NoteGeometryChanged();
    s.p().sizing.ComputeKeyboardSizes();
    EXPECT_EQ(doc.DefaultKeyboardSize, (SizePreset{4321, 2345}));
    m.chkOptionsSize[1].SetValue(1);
    EXPECT_EQ(doc.DefaultKeyboardSize, SizePreset{});
}

TEST(AutomaticSizing, SetRectangleFitsTheWindowAroundTheKeys) {
    // One twip per pixel, so that every value lands exactly.
    Sizing s(ScreenOf(15000, 11000, 1));
    LayoutDocument& doc = s.p().doc;
    frmDesigner& d = s.d();
    doc.SpaceX = doc.SpaceY = 15;
    d.Me.SetClientSize(9000, 6000);
    LayoutKey& a = s.Place(30, 500, 300, 900, 420);
    LayoutKey& b = s.Place(31, 1500, 800, 600, 500);
    d.State().NoteGeometryChanged();
    ASSERT_TRUE(s.p().sizing.SetRectangle());
    EXPECT_EQ(a.Left(), 15);
    EXPECT_EQ(a.Top(), 15);
    EXPECT_EQ(b.Left(), 1015);
    EXPECT_EQ(b.Top(), 515);
    // Block 1600 x 1000: the client area leaves 31 twips to spare each way.
    EXPECT_EQ(d.Me.ClientWidth(), 1600 + 31);
    EXPECT_EQ(d.Me.ClientHeight(), 1000 + 31);
    EXPECT_EQ(doc.DesignSize.width, static_cast<int>(d.Me.Width()));
    EXPECT_EQ(doc.KeyDesignRecords[31].left, 1015);
    // Nothing changed since: no fit.
    d.State().ClearGeometryChanged();
    EXPECT_FALSE(s.p().sizing.SetRectangle());
}

TEST(AutomaticSizing, SetMinKeySizeStrictAndLenient) {
    Sizing s;
    frmDesigner& d = s.d();
    d.Me.SetClientSize(6000, 3000);
    s.Place(45, 15, 15, 1500, 600);
    d.State().NoteClientSize({d.Me.ClientWidth(), d.Me.ClientHeight()});
    d.Me.SetClientSize(9000, 4500);
    EXPECT_TRUE(d.SetMinKeySize(false));  // grew both ways: no key looked at
    EXPECT_TRUE(d.SetMinKeySize(true));
    d.Me.SetClientSize(1200, 3000);  // "Space" would be 300 twips wide
    d.State().NoteClientSize({6000, 3000});
    EXPECT_FALSE(d.SetMinKeySize(true));
    EXPECT_TRUE(d.SetMinKeySize(false));  // raised to its smallest size, it still fits
}

TEST(AutomaticSizing, ShowCriticalKeysMarksTheLimitingKeys) {
    Sizing s;
    s.Place(45, 15, 15, 600, 600);   // "Space": limits the width
    s.Place(20, 630, 15, 900, 330);  // "G": limits the height
    s.p().doc.keys[50].SetBackColor(Colors::Critical);  // an old mark goes
    s.p().main.cmdCritical.UserClick();
    EXPECT_EQ(s.p().doc.keys[45].BackColor(), Colors::Critical);
    EXPECT_EQ(s.p().doc.keys[20].BackColor(), Colors::Critical);
    EXPECT_EQ(s.p().doc.keys[50].BackColor(), ButtonFace());
}

}  // namespace
}  // namespace tpb
