/*
 * Tests that start the program through ProgramHarness and check the state it ends in: the empty
 * layout document and its defaults, key captions and fonts, window placement on screens of several
 * sizes, the screen-resolution refusal, the uninstall switch, stored tooltip settings, and the
 * main window's tabs, shortcuts, locking and exit. Each test builds its own harness, whose fake
 * platform records messages, errors, beeps, quits and settings. Start must return StartResult::Run
 * before the program's forms are inspected. When it returns End, the test instead checks what was
 * reported and that the windows stayed hidden.
 */
#include <gtest/gtest.h>

#include <optional>

#include "support/ProgramFixture.h"

namespace tpb {
namespace {

using test::ProgramHarness;
using test::ScreenOf;

// Each of the KeyCount layout keys must start hidden at its catalogue default place. Left and top
// are compared as stored, while width and height are compared after SnapX and SnapY. The key index
// is streamed into every failure so the failing key is named.
TEST(Startup, EndsWithAnEmptyLayoutInDesignMode) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    Program& p = *h.program;
    LayoutDocument& doc = p.doc;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = doc.keys[k];
        const TwipsRect& r = KeyCatalogue::Entry(k).layoutDefault;
        EXPECT_FALSE(key.Visible()) << k;
        EXPECT_EQ(key.Left(), r.left) << k;
        EXPECT_EQ(key.Top(), r.top) << k;
        EXPECT_EQ(key.Width(), SnapX(r.width)) << k;
        EXPECT_EQ(key.Height(), SnapY(r.height)) << k;
    }
    EXPECT_EQ(doc.keys[117].BackColor(), Colors::BufferBox);
    EXPECT_EQ(doc.keys[3].BackColor(), ButtonFace());
    EXPECT_EQ(doc.KeyFont, KeyFontSpec{});
    EXPECT_EQ(doc.KeyCapSize, 1);
    EXPECT_EQ(doc.ReferenceKey, -1);
    EXPECT_EQ(doc.TabCounter, 0);
    EXPECT_EQ(doc.DefaultKeyboardSize, SizePreset{});
    EXPECT_EQ(doc.SwitchSize, SizePreset{});
    EXPECT_EQ(doc.MinimumKeyboardSize, SizePreset{});
    // The three Auto flags are summed, so the expected 3 holds only when each of the three flags
    // is set.
    EXPECT_EQ(doc.AutoDefaultSize + doc.AutoSwitchSize + doc.AutoMinimumSize, 3);
    EXPECT_TRUE(doc.AllowShrink && doc.AllowSmallKeyCaps && doc.AllowLargeKeyCaps);
    EXPECT_EQ(doc.FileName, "");
    EXPECT_FALSE(doc.Changed);
    EXPECT_EQ(doc.DisplayMode, 0);
    EXPECT_EQ(doc.SpaceX, 15);
    EXPECT_EQ(doc.SpaceY, 15);
    EXPECT_EQ(p.spacing.NearFactor, 10);
    EXPECT_FALSE(p.spacing.AutoAlign);
    // The start window size is taken from the layout window's size after start, converted to int,
    // and DesignSize must equal it.
    EXPECT_EQ(doc.StartWindowSize.width, static_cast<int>(p.designer.Me.Width()));
    EXPECT_EQ(doc.StartWindowSize.height, static_cast<int>(p.designer.Me.Height()));
    EXPECT_EQ(doc.DesignSize, doc.StartWindowSize);
    EXPECT_FALSE(p.main.mnuFileCancel.Enabled());
    EXPECT_TRUE(p.main.mnuOptionsFont.Enabled());
    EXPECT_TRUE(p.main.mnuOptionsAllowLarge.Checked());
    EXPECT_FALSE(p.splash.Me.Visible());
    EXPECT_EQ(p.splash.ProgressBar1.Value(), 278);
    EXPECT_TRUE(p.main.Me.Visible());
    EXPECT_TRUE(p.designer.Me.Visible());
    EXPECT_EQ(p.main.Me.ClientWidth(), 10545);
    EXPECT_EQ(p.main.Me.ClientHeight(), 3285);
}

TEST(Startup, FaceCaptionsAfterStart) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    LayoutDocument& doc = h.program->doc;
    EXPECT_EQ(m.chkKey[14].Caption(), "A");
    EXPECT_EQ(doc.keys[39].Caption(), "Z");
    EXPECT_EQ(m.chkKey[88].Caption(), "ScLk");
    EXPECT_EQ(doc.keys[88].Caption(), "ScLk");
    EXPECT_EQ(doc.keys[45].Caption(), "Space");
    EXPECT_EQ(doc.keys[45].Font().size, 12);
    EXPECT_EQ(doc.keys[14].Font().size, 12);
    EXPECT_TRUE(doc.keys[14].Font().bold);
    EXPECT_EQ(doc.keys[0].Font().size, 8);  // a picture face: no caption
    EXPECT_TRUE(m.chkKey[78].Font().italic);
}

// This test assumes the default screen is 1024 pixels wide at 15 twips per pixel, 15360 twips in
// all. Both windows are centred across that width, and the layout window's top sits directly on
// the main window's bottom edge.
TEST(Startup, WindowsArePlacedOnTheScreen) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    Program& p = *h.program;
    const float screenWidth = 1024 * 15.0f;
    EXPECT_EQ(p.main.Me.Top(), SnapY(5));
    EXPECT_EQ(p.main.Me.Left(), SnapX((screenWidth - p.main.Me.Width()) / 2));
    EXPECT_EQ(p.designer.Me.Top(), p.main.Me.Top() + p.main.Me.Height());
    EXPECT_EQ(p.designer.Me.Left(), SnapX((screenWidth - p.designer.Me.Width()) / 2));
}

// An 800x600 screen at 15 twips per pixel is 9000 twips high. The layout window must shrink to fit
// below the main window with 400 twips to spare and must not pass the bottom edge. StartWindowSize
// records the shrunk height, not the designed one.
TEST(Startup, LayoutWindowFitsAScreen600PixelsHigh) {
    ProgramHarness h(ScreenOf(800, 600));
    ASSERT_EQ(h.Start(), StartResult::Run);
    Program& p = *h.program;
    EXPECT_LE(p.designer.Me.Height(), 9000 - 400 - p.main.Me.Height());
    EXPECT_LE(p.designer.Me.Top() + p.designer.Me.Height(), 9000);
    EXPECT_EQ(p.doc.StartWindowSize.height, static_cast<int>(p.designer.Me.Height()));
}

// A 640-pixel screen is narrower than the main window asks for. Start returns End after a single
// error message box, with the main window never shown and the layout form never loaded.
TEST(Startup, NarrowScreenEndsWithTheResolutionError) {
    ProgramHarness h(ScreenOf(640, 480));
    EXPECT_EQ(h.Start(), StartResult::End);
    ASSERT_EQ(h.platform.messages.size(), 1u);
    EXPECT_EQ(h.platform.messages[0].text, "TPBDesigner requires a screen resolution of 800x600 or higher.");
    EXPECT_EQ(h.platform.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(h.platform.messages[0].title, "TPBDesigner");
    EXPECT_FALSE(h.program->main.Me.Visible());
    EXPECT_FALSE(h.program->designer.Loaded());
}

// The check compares the width the main window asks for, client area and
// frame, with the screen's, even where the window system has already cut
// the window down to the screen; it holds at another pixel size too.
TEST(Startup, TheResolutionCheckComparesTheWidthTheWindowAsksFor) {
    // The main window asks for 10545 twips of client area and an 8-pixel
    // frame: 703 + 8 pixels at 15 twips per pixel, 879 + 8 at 12.
    struct Case {
        // Screen width in pixels for the case.
        int widthPx;
        double twipsPerPixel;
        // Whether Start must refuse and return End.
        bool ends;
    } cases[] = {
        {640, 15, true}, {710, 15, true}, {711, 15, false}, {800, 15, false},
        {800, 12, true}, {886, 12, true}, {887, 12, false}, {1024, 12, false},
    };
    // Each width is tried twice, with the windows uncut and with them already cut to the screen,
    // so the outcome must not depend on fitsScreen. At 12 twips per pixel, 10545 / 12 is 878.75,
    // rounded up to 879 pixels, plus an 8-pixel frame makes 887. That is why 886 ends and 887
    // runs.
    for (const Case& t : cases) {
        for (bool fits : {false, true}) {
            ProgramHarness h(ScreenOf(t.widthPx, 600, t.twipsPerPixel));
            h.mainWindow->fitsScreen = fits;
            h.designerWindow->fitsScreen = fits;
            const std::string shown = std::to_string(t.widthPx) + " pixels of " + std::to_string(t.twipsPerPixel) +
                                      " twips" + (fits ? ", windows fitted" : "");
            EXPECT_EQ(h.Start(), t.ends ? StartResult::End : StartResult::Run) << shown;
            if (!t.ends) continue;
            ASSERT_EQ(h.platform.messages.size(), 1u) << shown;
            EXPECT_EQ(h.platform.messages[0].text, "TPBDesigner requires a screen resolution of 800x600 or higher.");
            EXPECT_FALSE(h.program->main.Me.Visible()) << shown;
            // Besides the message box, the platform's error log must get exactly one entry, and
            // that entry names the screen's width in pixels.
            ASSERT_EQ(h.platform.errors.size(), 1u) << shown;
            EXPECT_NE(h.platform.errors[0].find("screen has " + std::to_string(t.widthPx)), std::string::npos)
                << h.platform.errors[0];
        }
    }
}

// The uninstall switch is a whole argument in any letter case, anywhere on
// the command line; every other argument names a layout file, even when its
// path holds "/uninstall" (every absolute path starts with "/").
TEST(Startup, UninstallSwitchIsAWholeArgumentInAnyCase) {
    struct Case {
        std::vector<std::string> args;
        bool uninstall;
        // Left empty when the case is the uninstall switch.
        std::optional<std::string> file;  // the layout file the program opens
    } cases[] = {
        {{"/Uninstall"}, true, std::nullopt},
        {{"/UNINSTALL"}, true, std::nullopt},
        {{"/uninstall"}, true, std::nullopt},
        {{"file.cfg", "/uNiNsTaLl"}, true, std::nullopt},
        {{"/home/a/uninstall/x.cfg"}, false, "/home/a/uninstall/x.cfg"},
        {{"/tmp/Uninstall.cfg"}, false, "/tmp/Uninstall.cfg"},
        {{"x/Uninstall"}, false, "x/Uninstall"},
        {{"/Uninstall.cfg"}, false, "/Uninstall.cfg"},
        {{"/Uninstal"}, false, "/Uninstal"},
    };
    // Each case starts on a 1024x768 screen, and failures are labelled with the last argument.
    // Uninstall ends start without any message box and without showing the main window, and the
    // splash is hidden in every case.
    for (const Case& t : cases) {
        ProgramHarness h(ScreenOf(1024, 768), t.args);
        EXPECT_EQ(h.Start(), t.uninstall ? StartResult::End : StartResult::Run) << t.args.back();
        EXPECT_EQ(h.program->main.Me.Visible(), !t.uninstall) << t.args.back();
        EXPECT_FALSE(h.program->splash.Me.Visible());
        EXPECT_TRUE(h.platform.messages.empty());
        // Only a run that continues has a file argument, and it must be the whole argument,
        // unchanged.
        if (!t.uninstall) {
            EXPECT_EQ(h.program->main.FileArgument(), t.file) << t.args.back();
        }
    }
}

// The settings are stored before Start so that startup reads them. "false" and "0" both switch
// their option off, and the File and Help items of each option must agree. Start also stores the
// program folder under TPBDPath.
TEST(Startup, StoredTooltipOptionsSetBothMenus) {
    ProgramHarness h;
    h.platform.settings[{"TPBDesigner", "Settings", "Tips"}] = "false";
    h.platform.settings[{"TPBDesigner", "Settings", "KeyTips"}] = "0";
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    EXPECT_FALSE(m.mnuFileToolTips.Checked());
    EXPECT_FALSE(m.mnuHelpToolTips.Checked());
    EXPECT_FALSE(m.mnuFileKeyToolTips.Checked());
    EXPECT_FALSE(m.mnuHelpKeyToolTips.Checked());
    EXPECT_EQ((h.platform.settings[{"TPBDesigner", "Settings", "TPBDPath"}]), "/opt/tpbdesigner/");
}

TEST(Startup, MinimizingTheMainWindowHidesTheLayoutWindow) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    Form& main = h.program->main.Me;
    Form& layout = h.program->designer.Me;
    // The geometry is built from the main window's own measures, so only the window state differs
    // between the two calls.
    WindowGeometry g{main.Left(), main.Top(), main.Width(), main.Height(), main.ClientWidth(), main.ClientHeight()};
    main.UserResized(g, WindowState::Minimized);
    EXPECT_FALSE(layout.Visible());
    main.UserResized(g, WindowState::Normal);
    EXPECT_TRUE(layout.Visible());
}

// The check asks that exactly one page is visible: the selected tab's. Selecting the tab that is
// already selected must keep it shown, not hide it.
TEST(Startup, TabRuleShowsExactlyThePageOfTheSelectedTab) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    // Lists the 1-based numbers of the visible pages, so Page[4] shows up as 5.
    auto shown = [&] {
        std::vector<int> pages;
        for (int i = 0; i < PageCount; ++i)
            if (m.Page[i].Visible()) pages.push_back(i + 1);
        return pages;
    };
    EXPECT_EQ(shown(), std::vector<int>{1});
    m.TabStrip1.UserSelect(5);
    EXPECT_EQ(shown(), std::vector<int>{5});
    EXPECT_EQ(m.CurrentPage, 5);
    m.TabStrip1.UserSelect(5);
    EXPECT_EQ(shown(), std::vector<int>{5});
    m.TabStrip1.UserSelect(3);
    EXPECT_EQ(shown(), std::vector<int>{3});
}

// Ctrl+Z runs the layout window's Undo click only when Undo is enabled, only with Ctrl alone
// (Ctrl+Shift+Z does nothing), and only while DisplayMode is 0. In DisplayMode 1, Ctrl+Z beeps
// instead of undoing.
TEST(Startup, MainWindowShortcutsAndTheirBeeps) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    frmDesigner& d = h.program->designer;
    int undos = 0;
    // The Undo handler is replaced with a counter so the test can see whether the shortcut reached
    // it.
    d.mnuUndo.Click = [&] { ++undos; };

    m.Form_KeyUp(KeyCode::Z, ShiftState::Ctrl);  // disabled: nothing
    EXPECT_EQ(undos, 0);
    d.mnuUndo.SetEnabled(true);
    m.Form_KeyUp(KeyCode::Z, ShiftState::Ctrl | ShiftState::Shift);
    EXPECT_EQ(undos, 0);
    m.Form_KeyUp(KeyCode::Z, ShiftState::Ctrl);
    EXPECT_EQ(undos, 1);
    h.program->doc.DisplayMode = 1;
    m.Form_KeyUp(KeyCode::Z, ShiftState::Ctrl);
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(h.platform.beeps, 1);
    h.program->doc.DisplayMode = 0;
    {
        // While the guard holds the layout in its sizing state, a plain S beeps. After the block,
        // Ctrl+Shift+S adds no beep, so the count stays at 2.
        const StateGuard sizing = d.State().BeginSizing();
        m.Form_KeyUp(KeyCode::S, 0);
        EXPECT_EQ(h.platform.beeps, 2);
    }
    m.Form_KeyUp(KeyCode::S, ShiftState::Ctrl | ShiftState::Shift);
    EXPECT_EQ(h.platform.beeps, 2);
}

// TakeSnapshot enables Undo before the lock. Locking disables File, Options, the tab strip, every
// page and Undo, but leaves the Options TPB item and Help enabled. Unlocking must bring Undo back
// to the enabled state it had before.
TEST(Startup, LockingTheMainWindowKeepsTheUndoState) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    frmSelectKeys& m = h.program->main;
    frmDesigner& d = h.program->designer;
    d.TakeSnapshot();
    ASSERT_TRUE(d.mnuUndo.Enabled());
    m.LockMainWindow();
    EXPECT_FALSE(m.mnuFile.Enabled());
    EXPECT_FALSE(m.mnuOptions.Enabled());
    EXPECT_TRUE(m.mnuOptionsTPB.Enabled());
    EXPECT_TRUE(m.mnuHelp.Enabled());
    EXPECT_FALSE(m.TabStrip1.Enabled());
    for (const Container& page : m.Page) EXPECT_FALSE(page.Enabled());
    EXPECT_FALSE(d.mnuUndo.Enabled());
    m.UnlockMainWindow();
    EXPECT_TRUE(m.mnuFile.Enabled());
    EXPECT_TRUE(m.TabStrip1.Enabled());
    EXPECT_TRUE(d.mnuUndo.Enabled());
}

TEST(Startup, QuitClosesBothWindowsAndEndsTheProgram) {
    ProgramHarness h;
    ASSERT_EQ(h.Start(), StartResult::Run);
    // Exit must hide the layout window as well and ask the platform to quit exactly once.
    h.program->main.mnuFileExit.UserClick();
    EXPECT_FALSE(h.program->designer.Me.Visible());
    EXPECT_EQ(h.platform.quits, 1);
}

}  // namespace
}  // namespace tpb
