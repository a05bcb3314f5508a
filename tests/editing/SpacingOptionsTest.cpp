/*
 * Checks the spacing controls of the main window against the program's state. Each test starts a
 * ProgramHarness and requires the Run result. The scroll bars write the document's SpaceX and
 * SpaceY and the designer's smallest window size, the near slider writes
 * SpacingOptions::NearFactor, and the AutoSpace options set AutoAlign and RowColumnProtection.
 * cmdReset brings all of these back to their start-up values.
 */
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;
using test::ScreenOf;

TEST(SpacingOptions, StartUpDefaultsAndTheControls) {
    // Across these tests the expected MinWindowWidth is 50 times SpaceX: a spacing of 12 gives 600
    // here, and 200 gives 10000 below.
    ProgramHarness h(ScreenOf(1024, 768, 12));
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    // The labels show the real spacings; the bars keep their designed 15.
    EXPECT_EQ(h.program->doc.SpaceX, 12);
    EXPECT_EQ(m.lblSpace[0].Caption(), "12");
    EXPECT_EQ(m.lblSpace[1].Caption(), "12");
    EXPECT_EQ(m.hscSpaceX.Value(), 15);
    EXPECT_EQ(m.hscSpaceX.Min(), 3);
    EXPECT_EQ(m.hscSpaceX.Max(), 200);
    EXPECT_EQ(m.hscSpaceX.LargeChange(), 5);
    EXPECT_LE(m.sldNear.Min(), 10);
    EXPECT_GE(m.sldNear.Max(), 10);
    EXPECT_TRUE(m.AutoSpace[1].Value());
    m.cmdReset.UserClick();
    EXPECT_EQ(m.hscSpaceX.Value(), 12);
    EXPECT_EQ(m.hscSpaceY.Value(), 12);
    EXPECT_EQ(h.program->designer.State().MinWindowWidth(), 600);
}

TEST(SpacingOptions, ScrollBarsSetTheSpacingsAndTheSmallestWindow) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    frmDesigner& d = h.program->designer;
    // Scrolling changes only the spacing and the derived sizes: doc.Changed stays false at the end
    // of the test.
    m.hscSpaceX.UserScroll(200);  // dragging the thumb to the right end
    EXPECT_EQ(h.program->doc.SpaceX, 200);
    EXPECT_EQ(d.State().MinWindowWidth(), 10000);
    EXPECT_EQ(m.lblSpace[0].Caption(), "200");
    m.hscSpaceY.SetValue(20);
    EXPECT_EQ(h.program->doc.SpaceY, 20);
    // The expected height is 25 times SpaceY plus the non-client height: 20 gives 500 plus that
    // height.
    EXPECT_FLOAT_EQ(d.State().MinWindowHeight(), 500 + d.State().NonClientHeight());
    m.sldNear.SetValue(3);
    EXPECT_EQ(h.program->spacing.NearFactor, 3);
    EXPECT_FALSE(h.program->doc.Changed);
}

TEST(SpacingOptions, AlignmentOptions) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    SpacingOptions& s = h.program->spacing;
    struct Case {
        int option;
        bool autoAlign, protection;
    } cases[] = {{0, true, false}, {2, true, true}, {1, false, false}, {2, true, true}, {0, true, false}};
    for (const Case& c : cases) {
        m.AutoSpace[static_cast<std::size_t>(c.option)].UserClick();
        EXPECT_EQ(s.AutoAlign, c.autoAlign) << c.option;
        EXPECT_EQ(s.RowColumnProtection, c.protection) << c.option;
    }
    // After the option and the slider have been moved off their defaults, Reset must restore
    // option 1 and a NearFactor of 10.
    m.AutoSpace[2].UserClick();
    m.sldNear.SetValue(4);
    m.cmdReset.UserClick();
    EXPECT_TRUE(m.AutoSpace[1].Value());
    EXPECT_FALSE(s.AutoAlign);
    EXPECT_FALSE(s.RowColumnProtection);
    EXPECT_EQ(s.NearFactor, 10);
}

}  // namespace
}  // namespace tpb
