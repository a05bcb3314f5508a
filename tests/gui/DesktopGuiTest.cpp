// The program as a desktop program: its name and icon, the access keys of
// its menus and buttons, and its file dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "skin/Desktop.h"
#include "skin/QtViews.h"

namespace tpb {
namespace {

// The menu of the main window's menu bar that is open now, if any.
QString OpenMenu(QMenuBar* bar) {
    for (QAction* a : bar->actions()) {
        if (a->menu() != nullptr && a->menu()->isVisible()) return a->text();
    }
    return {};
}

// Presses Alt and a letter on the main window, as the user does, and tells
// which menu opened.
QString MenuOpenedBy(test::Gui& gui, Qt::Key letter) {
    QWidget* main = gui.skin.MainWindow();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, letter, Qt::AltModifier);
    QApplication::processEvents();
    const QString opened = OpenMenu(gui.skin.MainWindow()->MenuBar());
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
    return opened;
}

TEST(DesktopGui, ApplicationNameVersionAndIcon) {
    qt::SetApplicationIdentity();
    EXPECT_EQ(QApplication::applicationName(), "TPBDesigner");
    EXPECT_EQ(QApplication::applicationVersion(), "2.2.1");
    EXPECT_FALSE(QApplication::organizationName().isEmpty());
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes;
    for (int size : qt::WindowIconSizes) sizes.append(QSize(size, size));
    EXPECT_EQ(icon.availableSizes(), sizes);
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    // The pictures are those of the installed icon theme, pixel for pixel.
    for (int size : qt::WindowIconSizes) {
        const QImage png = QImage(QString(TPB_ICON_FOLDER "/%1x%1/apps/tpbdesigner.png").arg(size))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(png.isNull()) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32), png) << size;
    }

    test::Gui gui;
    EXPECT_EQ(gui.skin.MainWindow()->windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(gui.skin.DesignerWindow()->windowIcon().cacheKey(), icon.cacheKey());
}

TEST(DesktopGui, AltAndTheUnderlinedLetterOpensEachMenu) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_F), "&File");
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_K), "&Key Caps");
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_T), "&Tapboard");
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_H), "&Help");
}

// The access keys of these menu entries, each once; the entries without
// one are named in `missing`.
QSet<QString> AccessKeys(const QList<QAction*>& actions, QStringList& missing, QStringList& repeated) {
    QSet<QString> keys;
    for (QAction* a : actions) {
        // Hidden entries (the unused recent files) cannot be chosen.
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString key = QKeySequence::mnemonic(a->text()).toString();
        if (key.isEmpty()) {
            missing << a->text();
        } else if (keys.contains(key)) {
            repeated << a->text();
        }
        keys.insert(key);
    }
    return keys;
}

// Every menu of both windows, and every item of every menu, has an access
// key that no other entry beside it shares.
TEST(DesktopGui, EveryMenuItemHasItsOwnAccessKey) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    int entries = 0;
    for (QMenuBar* bar : {gui.skin.MainWindow()->MenuBar(), gui.skin.DesignerWindow()->MenuBar()}) {
        QStringList missing, repeated;
        entries += static_cast<int>(AccessKeys(bar->actions(), missing, repeated).size());
        for (QAction* top : bar->actions()) {
            if (top->menu() == nullptr) continue;
            entries += static_cast<int>(AccessKeys(top->menu()->actions(), missing, repeated).size());
        }
        EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
        EXPECT_TRUE(repeated.isEmpty()) << repeated.join(", ").toStdString();
    }
    // The visible entries: four menus and their items (File with the
    // template commands, Import, Export and Try in Onboard, no recent files
    // yet), and the Undo menu with its two.
    EXPECT_EQ(entries, 29);
}

// Alt+F, then N: New, as a click on it does, asking about the change first.
TEST(DesktopGui, AltFThenNStartsANewLayout) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
    ASSERT_EQ(gui.program.main.chkKey[14].Value(), 1);
    QWidget* main = gui.skin.MainWindow();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QString question;
    test::AnswerMessageBox(QMessageBox::No, &question);
    QTest::keyClick(menu, Qt::Key_N);
    QApplication::processEvents();
    EXPECT_EQ(question, "Save changes?");
    EXPECT_EQ(gui.program.main.chkKey[14].Value(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// F1 runs Help Topics from either window. The program folder has no guide
// here, so Help Topics says where it looked.
TEST(DesktopGui, F1OpensHelpTopicsFromEitherWindow) {
    QTemporaryDir folder;
    test::Gui gui({}, folder.path().toStdString() + "/");
    ASSERT_TRUE(gui.started);
    for (QWidget* window : {gui.skin.MainWindow(), gui.skin.DesignerWindow()}) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QWidget* focus = QApplication::focusWidget();
        QString text;
        test::AnswerMessageBox(QMessageBox::Ok, &text);
        QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window, Qt::Key_F1);
        EXPECT_EQ(text.toStdString(), "The help file is missing:\n" + gui.program.folders.HelpFile)
            << window->objectName().toStdString();
    }
}

TEST(DesktopGui, AMessagesFileChoosesTheAccessKeys) {
    test::GuiWithMessages t(
        ":mnuFile\r\n&Datei\r\n:mnuHelp\r\nHi&lfe\r\n:mnuKeycaps\r\nTasten\r\n"
        ":Advanced.Restore\r\n&Zur\xC3\xBC"
        "cksetzen\r\n:Auto.Critical\r\nL && S\r\n");
    test::Gui& gui = *t.gui;
    ASSERT_TRUE(gui.started);
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_D), "&Datei");
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_L), "Hi&lfe");
    // A caption without "&" has no access key: Alt+F and Alt+K open nothing.
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_F), "");
    EXPECT_EQ(MenuOpenedBy(gui, Qt::Key_K), "");

    // "&" underlines the next letter of a button, "&&" is one "&".
    auto* reset = qobject_cast<QPushButton*>(gui.skin.WidgetOf(gui.program.main.cmdReset));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Z));
    auto* critical = qobject_cast<QPushButton*>(gui.skin.WidgetOf(gui.program.main.cmdCritical));
    ASSERT_NE(critical, nullptr);
    EXPECT_EQ(critical->text(), "L && S");
    EXPECT_TRUE(critical->shortcut().isEmpty());
}

TEST(DesktopGui, KeyNamesShowTheirAmpersand) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    gui.program.main.chkKey[20].SetCaption("R&D");
    auto* box = qobject_cast<QAbstractButton*>(gui.skin.CheckBoxWidget(20));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "R&&D");
    EXPECT_TRUE(box->shortcut().isEmpty());
}

TEST(DesktopGui, FileDialogsOfferAllFiles) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QStringList filters;
    test::WhenModal([&filters](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) return false;
        filters = dialog->nameFilters();
        dialog->reject();
        return true;
    });
    gui.program.main.mnuFileOpen.UserClick();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].contains("*.cfg")) << filters[0].toStdString();
    EXPECT_EQ(filters[1], "All Files (*)");
}

}  // namespace
}  // namespace tpb
