// Keyboard editing with real key events on the focused layout key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

// Gives a layout key the keyboard focus, as Tab on the layout window does.
QWidget* FocusKey(test::Gui& gui, KeyIndex k) {
    QWidget* key = gui.skin.KeyWidget(k);
    key->window()->activateWindow();
    key->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return key;
}

void Type(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(target, key, modifiers);
    QTest::keyRelease(target, key, modifiers);
}

TEST(KeyboardGui, AnArrowMovesTheFocusedKeyOnRelease) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    p.designer.Me.SetClientSize(9000, 4500);
    QTest::mouseClick(gui.skin.CheckBoxWidget(20), Qt::LeftButton);
    QWidget* key = FocusKey(gui, 20);
    ASSERT_EQ(QApplication::focusWidget(), key);
    const float left = p.doc.keys[20].Left();
    const QPoint pos = key->pos();

    // Nothing happens while the key is down, nor on an auto-repeat.
    QTest::keyPress(key, Qt::Key_Right, Qt::ControlModifier);
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Right, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(key, &repeat);
    EXPECT_EQ(p.doc.keys[20].Left(), left);
    QTest::keyRelease(key, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(p.doc.keys[20].Left(), left + static_cast<float>(PixelsToTwipsX(1)));
    EXPECT_EQ(key->pos(), pos + QPoint(1, 0));

    // A key let go while a menu or a modal dialog is open belongs to it.
    QMenu menu;
    menu.addAction("Item");
    menu.popup(gui.skin.DesignerWindow()->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Type(key, Qt::Key_Right, Qt::ControlModifier);
    menu.close();
    QDialog dialog(gui.skin.MainWindow());
    dialog.setModal(true);
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    Type(key, Qt::Key_Right, Qt::ControlModifier);
    dialog.close();
    QApplication::processEvents();
    EXPECT_EQ(p.doc.keys[20].Left(), left + static_cast<float>(PixelsToTwipsX(1)));

    Type(key, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(p.doc.keys[20].Left(), left);
    EXPECT_EQ(key->pos(), pos);
}

TEST(KeyboardGui, CtrlSOnALayoutKeySavesToTheOpenFile) {
    QTemporaryDir dir;
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    test::MessageBoxRecorder boxes;
    for (KeyIndex k : {14, 15}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    const std::string path = dir.filePath("keys.cfg").toStdString();
    ASSERT_TRUE(p.main.WriteLayout(path));
    p.main.OpenFile(path);
    QApplication::processEvents();
    ASSERT_EQ(p.doc.FileName, path);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QWidget* key = FocusKey(gui, 14);
    const float left = p.doc.keys[14].Left();
    Type(key, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_GT(p.doc.keys[14].Left(), left);
    ASSERT_TRUE(p.doc.Changed);
    Type(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.readAll(), before);
    EXPECT_FALSE(p.doc.Changed);
    EXPECT_EQ(p.doc.FileName, path);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("; ").toStdString();
}

}  // namespace
}  // namespace tpb
