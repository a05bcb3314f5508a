// A group selected and dragged with real mouse events, and Ctrl+Z where the
// focus really is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

KeyGeometry Of(const Program& p, KeyIndex k) { return KeyGeometry::Of(p.doc.keys[static_cast<std::size_t>(k)]); }

// Key 20 on a roomy layout window, checked on the main window as a user does.
QWidget* ShowKey20(test::Gui& gui) {
    gui.program.designer.Me.SetClientSize(9000, 4500);
    QTest::mouseClick(gui.skin.CheckBoxWidget(20), Qt::LeftButton);
    return gui.skin.KeyWidget(20);
}

// A key dragged by its middle, 200 pixels right and 100 down.
void DragBy(QWidget* key) {
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center() + QPoint(200, 100));
}

QWidget* WindowOf(test::Gui& gui, bool onMain) {
    return onMain ? static_cast<QWidget*>(gui.skin.MainWindow()) : gui.skin.DesignerWindow();
}

TEST(UndoGui, AGroupDraggedByItsTemplateMovesTogetherAndCtrlZPutsItBack) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    p.designer.Me.SetClientSize(9000, 4500);
    const KeyIndex keys[] = {14, 15, 16};
    for (KeyIndex k : keys) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    QApplication::processEvents();

    // "Select Keys" on the Select and Modify Keys page, then the three keys.
    gui.skin.TabBar()->setCurrentIndex(Pages::Select - 1);
    p.main.TabStrip1.UserSelect(Pages::Select);
    QApplication::processEvents();
    QTest::mouseClick(gui.skin.WidgetOf(p.main.Selection), Qt::LeftButton);
    ASSERT_TRUE(p.selection.SelectKeysMode);
    for (KeyIndex k : keys) {
        QWidget* key = gui.skin.KeyWidget(k);
        QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    }
    ASSERT_EQ(p.selection.SelectedKeys, (std::vector<KeyIndex>{14, 15, 16}));
    ASSERT_EQ(p.doc.keys[14].BackColor(), Colors::Template);
    const KeyGeometry before[] = {Of(p, 14), Of(p, 15), Of(p, 16)};

    // Drag the template 90 pixels right and 60 down.
    QWidget* templ = gui.skin.KeyWidget(14);
    const QPoint grip = templ->rect().center();
    QTest::mousePress(templ, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(templ, grip + QPoint(90, 60));
    QTest::mouseRelease(templ, Qt::LeftButton, Qt::NoModifier, grip + QPoint(90, 60));
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        const KeyGeometry now = Of(p, keys[i]);
        EXPECT_EQ(now.left, before[i].left + PixelsToTwipsX(90)) << keys[i];
        EXPECT_EQ(now.top, before[i].top + PixelsToTwipsY(60)) << keys[i];
        EXPECT_EQ(gui.skin.KeyWidget(keys[i])->pos(), QPoint(TwipsToPixelsX(now.left), TwipsToPixelsY(now.top)));
    }
    ASSERT_TRUE(p.designer.mnuUndo.Enabled());

    // Ctrl+Z on the key that has the focus, as the user leaves it.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyPress(focused, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyRelease(focused, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Of(p, keys[i]), before[i]) << keys[i];
        EXPECT_EQ(gui.skin.KeyWidget(keys[i])->pos(),
                  QPoint(TwipsToPixelsX(before[i].left), TwipsToPixelsY(before[i].top)));
    }
    // The selections were no steps: the keys added are next to undo; the
    // drag can be redone.
    QMenu* menu = gui.skin.DesignerWindow()->MenuBar()->actions()[0]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(p.designer.mnuUndo.Enabled());
    EXPECT_EQ(menu->actions()[0]->text(), "&Undo Add Key");
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    EXPECT_EQ(menu->actions()[1]->text(), "&Redo Move Key");
    EXPECT_EQ(p.selection.SelectedKeys, (std::vector<KeyIndex>{14, 15, 16}));
}

// Ctrl+Z released on the layout window itself, and on the main window.
TEST(UndoGui, CtrlZOnEitherWindowUndoes) {
    for (bool onMain : {false, true}) {
        test::Gui gui;
        Program& p = gui.program;
        QWidget* key = ShowKey20(gui);
        const KeyGeometry before = Of(p, 20);
        DragBy(key);
        ASSERT_NE(Of(p, 20), before);
        QWidget* target = WindowOf(gui, onMain);
        // Ctrl goes up a moment before Z, as it often does.
        QTest::keyPress(target, Qt::Key_Control, Qt::NoModifier);
        QTest::keyPress(target, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyRelease(target, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyRelease(target, Qt::Key_Z, Qt::NoModifier);
        EXPECT_EQ(Of(p, 20), before) << (onMain ? "main window" : "layout window");
        // Z alone does nothing.
        DragBy(key);
        const KeyGeometry moved = Of(p, 20);
        QTest::keyPress(target, Qt::Key_Z, Qt::NoModifier);
        QTest::keyRelease(target, Qt::Key_Z, Qt::NoModifier);
        EXPECT_EQ(Of(p, 20), moved) << (onMain ? "main window" : "layout window");
    }
}

// Real key presses and releases: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z
// redo, on either window; the menu's texts follow.
TEST(UndoGui, CtrlYAndCtrlShiftZRedoOnEitherWindow) {
    for (bool onMain : {false, true}) {
        test::Gui gui;
        Program& p = gui.program;
        QWidget* key = ShowKey20(gui);
        const KeyGeometry start = Of(p, 20);
        DragBy(key);
        const KeyGeometry moved = Of(p, 20);
        ASSERT_NE(moved, start);
        QWidget* target = WindowOf(gui, onMain);
        const char* where = onMain ? "main window" : "layout window";
        const auto chord = [target](Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
            QTest::keyPress(target, pressed, modifiers);
            QTest::keyRelease(target, pressed, modifiers);
            QApplication::processEvents();
        };
        QAction* redo = gui.skin.DesignerWindow()->MenuBar()->actions()[0]->menu()->actions()[1];
        chord(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Of(p, 20), start) << where;
        EXPECT_TRUE(redo->isEnabled()) << where;
        EXPECT_EQ(redo->text(), "&Redo Move Key") << where;
        chord(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Of(p, 20), moved) << where;
        EXPECT_FALSE(redo->isEnabled()) << where;
        chord(Qt::Key_Z, Qt::ControlModifier);
        chord(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Of(p, 20), moved) << where;
        // Y alone, and Ctrl+Y with nothing to redo, do nothing.
        chord(Qt::Key_Y, Qt::NoModifier);
        chord(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Of(p, 20), moved) << where;
    }
}

}  // namespace
}  // namespace tpb
