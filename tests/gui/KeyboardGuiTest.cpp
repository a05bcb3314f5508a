// Keyboard editing with real key events on the focused layout key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <vector>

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

// The designer with one key, 20, on a roomy layout window, focused.
struct OneFocusedKey {
    OneFocusedKey() {
        p.designer.Me.SetClientSize(9000, 4500);
        QTest::mouseClick(gui.skin.CheckBoxWidget(20), Qt::LeftButton);
        key = FocusKey(gui, 20);
    }
    test::Gui gui;
    Program& p = gui.program;
    QWidget* key = nullptr;
};

TEST(KeyboardGui, AnArrowMovesTheFocusedKeyOnRelease) {
    OneFocusedKey f;
    ASSERT_TRUE(f.gui.started);
    test::Gui& gui = f.gui;
    Program& p = f.p;
    QWidget* key = f.key;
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
    ASSERT_TRUE(p.layoutFile.Write(path));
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

// Key events as the window system delivers them to the layout window, with
// their time stamps and scan codes, and not flagged as auto-repeat: a held
// key reaches the program as release/press pairs at one time stamp, or as
// presses alone.
TEST(KeyboardGui, AHeldKeyActsOnceWhenItIsLetGo) {
    constexpr quint32 CtrlScan = 37, RightScan = 114;
    struct Event {
        QEvent::Type type;
        quint32 scanCode;
        ulong timestamp;
    };
    const Event press{QEvent::KeyPress, RightScan, 100}, release{QEvent::KeyRelease, RightScan, 900};
    struct Case {
        const char* name;
        std::vector<Event> events;  // between Ctrl and Right down and both let go
        int steps;
    } cases[] = {
        {"typed once", {press, release}, 1},
        {"repeated with release/press pairs",
         {press,
          {QEvent::KeyRelease, RightScan, 760},
          {QEvent::KeyPress, RightScan, 760},
          {QEvent::KeyRelease, RightScan, 800},
          {QEvent::KeyPress, RightScan, 800},
          release},
         1},
        {"repeated with presses alone",
         {press, {QEvent::KeyPress, RightScan, 760}, {QEvent::KeyPress, RightScan, 800}, release},
         1},
        {"typed twice", {press, {QEvent::KeyRelease, RightScan, 200}, {QEvent::KeyPress, RightScan, 260}, release}, 2},
    };
    for (const Case& c : cases) {
        OneFocusedKey f;
        ASSERT_TRUE(f.gui.started);
        ASSERT_EQ(QApplication::focusWidget(), f.key);
        QWindow* window = f.key->window()->windowHandle();
        const float left = f.p.doc.keys[20].Left();
        // As the window system delivers them: to the window, spontaneous.
        auto send = [&](QEvent::Type type, int qtKey, quint32 scanCode, ulong timestamp, Qt::KeyboardModifiers held) {
            QKeyEvent event(type, qtKey, held, scanCode, 0, 0);
            event.setTimestamp(timestamp);
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::instance()->notify(window, &event);
        };
        send(QEvent::KeyPress, Qt::Key_Control, CtrlScan, 90, Qt::ControlModifier);
        for (const Event& e : c.events) send(e.type, Qt::Key_Right, e.scanCode, e.timestamp, Qt::ControlModifier);
        send(QEvent::KeyRelease, Qt::Key_Control, CtrlScan, 910, Qt::NoModifier);
        // A release may wait a moment for the press of a repeat.
        QTest::qWait(200);
        EXPECT_EQ(f.p.doc.keys[20].Left(), left + static_cast<float>(PixelsToTwipsX(c.steps))) << c.name;
    }
}

// A command of either window that hands the keyboard to the layout window
// gives it back to the key that had it, so that the next arrow edits that
// key and the next Tab goes on from it.
TEST(KeyboardGui, CommandsLeaveTheFocusOnTheKeyBeingEdited) {
    enum Command { Save, AlignTop, SpaceStartsSelectKeys };
    for (Command command : {Save, AlignTop, SpaceStartsSelectKeys}) {
        QTemporaryDir dir;
        test::Gui gui;
        ASSERT_TRUE(gui.started);
        Program& p = gui.program;
        test::MessageBoxRecorder boxes;
        for (KeyIndex k : {14, 15, 16}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
        const std::string path = dir.filePath("keys.cfg").toStdString();
        ASSERT_TRUE(p.layoutFile.Write(path));
        p.main.OpenFile(path);
        QApplication::processEvents();
        // The middle key, clicked as a user does.
        QWidget* key = gui.skin.KeyWidget(15);
        key->window()->activateWindow();
        QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), key) << command;

        switch (command) {
            case Save: Type(key, Qt::Key_S, Qt::ControlModifier); break;
            case AlignTop: QTest::mouseClick(gui.skin.WidgetOf(p.main.Align[2]), Qt::LeftButton); break;
            case SpaceStartsSelectKeys: Type(key, Qt::Key_Space, Qt::NoModifier); break;
        }
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), key) << command;
        if (command == SpaceStartsSelectKeys) {
            ASSERT_TRUE(p.selection.SelectKeysMode);
            Type(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier);
            EXPECT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(16));
            continue;
        }
        // Saving fits the window around the keys: the middle key has room
        // to the right only.
        const float left = p.doc.keys[15].Left();
        Type(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(p.doc.keys[15].Left(), left + static_cast<float>(PixelsToTwipsX(1))) << command;
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("; ").toStdString();
    }
}

}  // namespace
}  // namespace tpb
