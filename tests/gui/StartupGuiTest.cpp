// The real windows at the end of start-up, driven with real input.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>

#include "gui/DesignerProcess.h"
#include "gui/GuiFixture.h"
#include "platform/Numbers.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"

namespace tpb {
namespace {

struct Gui : test::Gui {
    Gui() { EXPECT_TRUE(started); }
};

QRect Px(const Control& c) {
    return {TwipsToPixelsX(c.Left()), TwipsToPixelsY(c.Top()), TwipsToPixelsX(c.Width()), TwipsToPixelsY(c.Height())};
}

TEST(StartupGui, BothWindowsShowTheEmptyLayout) {
    Gui gui;
    qt::FormWindow* main = gui.skin.MainWindow();
    qt::FormWindow* designer = gui.skin.DesignerWindow();
    ASSERT_TRUE(main->isVisible());
    ASSERT_TRUE(designer->isVisible());
    EXPECT_FALSE(gui.skin.SplashWindow()->isVisible());
    EXPECT_EQ(main->windowTitle().remove("[*]"), "TPBDesigner");
    EXPECT_EQ(designer->windowTitle().remove("[*]"), "Keyboard Layout");
    EXPECT_TRUE(designer->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(designer->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    // The main window's client area below the menu bar is 10545 x 3285 twips.
    EXPECT_EQ(main->Client()->width(), TwipsToPixelsX(10545));
    EXPECT_EQ(main->Client()->height(), TwipsToPixelsY(3285));

    // The surface is exactly the client area.
    QWidget* surface = gui.skin.Surface();
    EXPECT_EQ(surface->geometry(), QRect(QPoint(0, 0), designer->Client()->size()));
    EXPECT_EQ(TwipsToPixelsX(gui.program.designer.Me.ClientWidth()), designer->Client()->width());

    // 118 hidden keys at their catalogue rectangles.
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        QWidget* key = gui.skin.KeyWidget(k);
        ASSERT_NE(key, nullptr);
        EXPECT_FALSE(key->isVisible()) << k;
        const TwipsRect& r = KeyCatalogue::Entry(k).layoutDefault;
        EXPECT_EQ(key->geometry(), QRect(TwipsToPixelsX(r.left), TwipsToPixelsY(r.top), TwipsToPixelsX(r.width),
                                         TwipsToPixelsY(r.height)))
            << k;
    }
    // The check boxes: toggle buttons at their catalogue rectangles.
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        auto* box = qobject_cast<QPushButton*>(gui.skin.CheckBoxWidget(k));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isCheckable());
        EXPECT_EQ(box->geometry(), Px(gui.program.main.chkKey[static_cast<std::size_t>(k)])) << k;
        EXPECT_EQ(box->font().bold(), true) << k;
    }
    EXPECT_TRUE(gui.skin.CheckBoxWidget(78)->font().italic());
    EXPECT_EQ(gui.skin.CheckBoxWidget(107)->parentWidget()->objectName(), "fraExtended");

    // The Undo menu: "Undo Last Change" and "Redo Last Change", disabled,
    // with the keys that run them.
    const QList<QAction*> bar = designer->MenuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "&Undo");
    ASSERT_NE(bar[0]->menu(), nullptr);
    const QList<QAction*> actions = bar[0]->menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    // The name is the caption alone; the key is the action's own, where a
    // screen reader finds it, and acts only inside the open menu: the
    // windows take the keys at their release.
    EXPECT_EQ(actions[0]->text(), "&Undo Last Change");
    EXPECT_EQ(actions[1]->text(), "&Redo Last Change");
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(bar[0]->menu());
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_FALSE(actions[i]->isEnabled());
        EXPECT_TRUE(actions[i]->isVisible());
        EXPECT_EQ(actions[i]->shortcutContext(), Qt::WidgetShortcut);
        EXPECT_EQ(menu->child(i)->text(QAccessible::Name), actions[i]->text().remove('&'));
    }

    // The menus as designed.
    QStringList menus;
    for (QAction* a : main->MenuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Key Caps", "&Tapboard", "&Help"}));
}

// An hourglass set on a window nobody sees loads no pointer; the window
// takes the form's pointer when it shows.
TEST(StartupGui, AHiddenWindowTakesItsPointerWhenItShows) {
    Gui gui;
    Form& form = gui.program.selectLC.Me;
    qt::FormWindow* window = gui.skin.SelectLCWindow();
    ASSERT_FALSE(window->isVisible());
    form.SetPointer(MousePointer::Hourglass);
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetCursor));
    form.SetVisible(true);
    QApplication::processEvents();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    // On the screen, a change shows at once.
    form.SetPointer(MousePointer::Default);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    form.SetVisible(false);
    // Set and taken back while hidden: the window shows the last one.
    form.SetPointer(MousePointer::Hourglass);
    form.SetPointer(MousePointer::Default);
    form.SetVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    form.SetVisible(false);
}

// Start-up makes no window for the dialogs. Each is made when the program
// first shows, places or sizes it, and then shows what the program changed
// on it and on its controls meanwhile.
TEST(StartupGui, DialogsAreMadeWhenFirstNeeded) {
    Gui gui;
    auto made = [](const QString& name) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [&](QWidget* w) { return w->objectName() == name; });
    };
    ASSERT_TRUE(made("frmSelectKeys"));
    for (const char* name : {"frmSelectLC", "frmAbout", "frmUninstall"}) EXPECT_FALSE(made(name)) << name;

    Form& chooser = gui.program.selectLC.Me;
    chooser.SetCaption("Choose a configuration");
    chooser.SetEnabled(false);
    gui.program.selectLC.lblSelect.SetCaption("Pick one:");
    EXPECT_FALSE(made("frmSelectLC"));
    chooser.SetVisible(true);
    ASSERT_TRUE(made("frmSelectLC"));
    QApplication::processEvents();
    qt::FormWindow* window = gui.skin.SelectLCWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Choose a configuration");
    EXPECT_FALSE(window->isEnabled());
    auto* label = qobject_cast<QLabel*>(gui.skin.WidgetOf(gui.program.selectLC.lblSelect));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Pick one:");
    chooser.SetVisible(false);
    EXPECT_FALSE(made("frmAbout"));

    // Placing a window makes it, and it gets the place asked for.
    Form& uninstall = gui.program.uninstall.Me;
    uninstall.MoveWindow(1500, 1200, 6000, 3000);
    ASSERT_TRUE(made("frmUninstall"));
    const QRect frame = gui.skin.UninstallWindow()->frameGeometry();
    EXPECT_EQ(frame.topLeft(), QPoint(TwipsToPixelsX(1500), TwipsToPixelsY(1200)));
    EXPECT_EQ(frame.size(), QSize(TwipsToPixelsX(6000), TwipsToPixelsY(3000)));
    EXPECT_EQ(TwipsToPixelsX(uninstall.ClientWidth()), gui.skin.UninstallWindow()->Client()->width());
}

TEST(StartupGui, ClickingTabsShowsOnlyTheirPage) {
    Gui gui;
    QTabBar* tabs = gui.skin.TabBar();
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(4), "Additional Keys");
    auto shownPages = [&] {
        std::vector<int> shown;
        for (int i = 0; i < PageCount; ++i)
            if (gui.skin.PageWidget(i)->isVisible()) shown.push_back(i + 1);
        return shown;
    };
    EXPECT_EQ(shownPages(), std::vector<int>{1});
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(4).center());
    EXPECT_EQ(shownPages(), std::vector<int>{5});
    EXPECT_EQ(gui.program.main.CurrentPage, 5);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(4).center());
    EXPECT_EQ(shownPages(), std::vector<int>{5});
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    EXPECT_EQ(shownPages(), std::vector<int>{2});
}

TEST(StartupGui, MinimizingTheMainWindowHidesTheLayoutWindow) {
    Gui gui;
    qt::FormWindow* main = gui.skin.MainWindow();
    main->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(gui.skin.DesignerWindow()->isVisible());
    main->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_TRUE(gui.skin.DesignerWindow()->isVisible());
}

TEST(StartupGui, ToggleButtonFollowsItsCheckBox) {
    Gui gui;
    auto* box = qobject_cast<QPushButton*>(gui.skin.CheckBoxWidget(14));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(gui.program.main.chkKey[14].Value(), 1);
    gui.program.main.chkKey[14].SetValue(0);
    EXPECT_FALSE(box->isChecked());
}

// The client area lies right below the menu bar, whatever its height
// becomes.
TEST(StartupGui, TheClientAreaFollowsTheMenuBarsHeight) {
    Gui gui;
    qt::FormWindow* main = gui.skin.MainWindow();
    QMenuBar* bar = main->MenuBar();
    const int before = bar->sizeHint().height();
    EXPECT_EQ(main->Client()->y(), before);
    QFont big = bar->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    bar->setFont(big);
    Form& form = gui.program.main.Me;
    form.SetClientSize(form.ClientWidth(), form.ClientHeight());
    QApplication::processEvents();
    ASSERT_GT(bar->sizeHint().height(), before);
    EXPECT_EQ(main->Client()->y(), bar->sizeHint().height());
    EXPECT_EQ(main->Client()->height(), TwipsToPixelsY(3285));
}

// Check boxes in the usual colour keep the window's palette, so the style
// draws one button picture for all of them; a coloured one shows its colour
// and goes back to the window's palette.
TEST(StartupGui, CheckBoxesShareTheWindowsPaletteUntilColoured) {
    Gui gui;
    auto* box = qobject_cast<QPushButton*>(gui.skin.CheckBoxWidget(14));
    ASSERT_NE(box, nullptr);
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        EXPECT_FALSE(gui.skin.CheckBoxWidget(k)->testAttribute(Qt::WA_SetPalette)) << k;
    }
    const QColor usual = box->palette().color(QPalette::Button);
    gui.program.main.chkKey[14].SetBackColor(Colors::Template);
    EXPECT_TRUE(box->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(box->palette().color(QPalette::Button), QColor(255, 255, 0));
    gui.program.main.chkKey[14].SetBackColor(0);
    EXPECT_FALSE(box->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(box->palette().color(QPalette::Button), usual);
    EXPECT_EQ(box->palette().cacheKey(), box->parentWidget()->palette().cacheKey());
}

}  // namespace
}  // namespace tpb

namespace tpb {
namespace {

TEST(StartupGui, CtrlNOnTheMainWindowAndOnTheTabStripRunsNew) {
    Gui gui;
    for (QWidget* target : {static_cast<QWidget*>(gui.skin.MainWindow()), static_cast<QWidget*>(gui.skin.TabBar())}) {
        QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
        ASSERT_TRUE(gui.program.doc.keys[14].Visible());
        gui.program.doc.Changed = false;  // nothing to ask about
        QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
        EXPECT_FALSE(gui.program.doc.keys[14].Visible()) << target->objectName().toStdString();
        EXPECT_FALSE(qobject_cast<QPushButton*>(gui.skin.CheckBoxWidget(14))->isChecked());
    }
}

// The layout window's frame height is what the window really draws above
// its client area, and the floor of the window follows it.
TEST(StartupGui, TheLayoutWindowsFloorIsItsRealFrameAndSpacings) {
    Gui gui;
    frmDesigner& d = gui.program.designer;
    qt::FormWindow* designer = gui.skin.DesignerWindow();
    const int frame = designer->height() - designer->Client()->height();
    EXPECT_EQ(TwipsToPixelsY(d.State().NonClientHeight()), frame);
    EXPECT_FLOAT_EQ(d.State().MinWindowHeight(), 25.0f * gui.program.doc.SpaceY + d.State().NonClientHeight());
    EXPECT_FLOAT_EQ(d.State().MinWindowWidth(), 50.0f * gui.program.doc.SpaceX);
}

// The screen check with the real windows, which the desktop cuts down to
// the screen before the check runs: on a screen narrower than the main
// window asks for (640 pixels, or 1280 device pixels at 200 %) the error
// shows and waits, and the program ends once it is answered (here by
// SIGTERM); on 800 pixels the program starts and, told to, ends by itself
// once its windows are painted.
TEST(StartupGui, TheScreenCheckStopsANarrowScreen) {
    struct Case {
        const char* name;
        int width, height;
        const char* scale;
        bool stops;
    } cases[] = {
        {"640 x 480", 640, 480, "1", true},
        {"1280 x 1024 at 200 %", 1280, 1024, "2", true},
        {"800 x 600", 800, 600, "1", false},
    };
    for (const Case& t : cases) {
        test::DesignerProcess child;
        const QString screen = child.home.filePath("screen.json");
        QFile file(screen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":96}]})")
                       .arg(t.width)
                       .arg(t.height)
                       .toUtf8());
        file.close();
        child.environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
        child.environment.insert("QT_SCALE_FACTOR", t.scale);
        child.environment.insert("TPB_QUIT_AFTER_PAINT", "1");
        ASSERT_TRUE(child.Start({})) << t.name;
        if (!t.stops) {
            // It may well have ended while it was watched coming to rest.
            if (child.Running()) {
                ASSERT_TRUE(child.process.waitForFinished(20000)) << t.name;
            }
            EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit) << t.name;
            EXPECT_EQ(child.process.exitCode(), 0) << t.name;
            EXPECT_FALSE(child.Errors().contains("the screen has")) << t.name << ": " << child.Errors().toStdString();
            continue;
        }
        EXPECT_TRUE(child.Running()) << t.name << ": " << child.Errors().toStdString();
        EXPECT_TRUE(child.Errors().contains("the screen has 640")) << t.name << ": " << child.Errors().toStdString();
        ASSERT_TRUE(child.Signal(SIGTERM));
        ASSERT_TRUE(child.process.waitForFinished(20000)) << t.name;
        EXPECT_EQ(child.process.exitCode(), 0) << t.name;
    }
}

}  // namespace
}  // namespace tpb
