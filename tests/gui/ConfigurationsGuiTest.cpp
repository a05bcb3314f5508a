// "Key Caps" / "Configurations..." on the real windows.
#include <dirent.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "gui/GuiFixture.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"

namespace tpb {
namespace {

// Compares the exact captions, ampersands included, and searches only the direct items of each
// top-level menu; gives nullptr when the menu has no submenu or no item has that caption.
QAction* MenuAction(QMenuBar* bar, const QString& menu, const QString& item) {
    for (QAction* top : bar->actions()) {
        if (top->text() != menu || top->menu() == nullptr) continue;
        for (QAction* a : top->menu()->actions()) {
            if (a->text() == item) return a;
        }
    }
    return nullptr;
}

// The configuration files of a folder (".lc" in any letter case) in the
// order the folder lists them.
QStringList FolderOrder(const std::string& folder) {
    QStringList names;
    // A folder that cannot be opened gives an empty list; "." and ".." drop out because they do
    // not end in ".lc".
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const QString name = QString::fromUtf8(e->d_name);
            // chopped(3) strips the extension whatever its case, so "Away.LC" becomes "Away".
            if (name.endsWith(".lc", Qt::CaseInsensitive)) names << name.chopped(3);
        }
        ::closedir(dir);
    }
    return names;
}

// Tapboard installed in a folder of its own, with configuration files that
// each name their own key-cap set: "Home.lc" holds "Home\".
struct Tapboard {
    explicit Tapboard(std::initializer_list<std::string> files) {
        // The key-cap name is the file name less its last three characters plus a backslash:
        // "Work.lc" writes "Work\" and a newline.
        for (const std::string& file : files) std::ofstream(folder + file) << file.substr(0, file.size() - 3) << "\\\n";
        // Points the program's TPBPath setting at this folder, so the program started after this
        // reads these files.
        qt::QtPlatform().SaveSetting("Tapboard", "Settings", "TPBPath", folder);
    }
    // Must stay declared before folder, since members are initialised in declaration order and
    // folder reads dir's path.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
};

TEST(ConfigurationsGui, ChooseAnotherConfiguration) {
    // One copied from another system, its ending in capitals.
    Tapboard tapboard({"Home.lc", "Work.lc", "Away.LC"});
    const std::string& folder = tapboard.folder;

    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QAction* configurations = MenuAction(gui.skin.MainWindow()->MenuBar(), "&Key Caps", "&Configurations...");
    ASSERT_NE(configurations, nullptr);
    ASSERT_TRUE(configurations->isVisible());
    // The menu action only schedules the window; processEvents lets it appear before the checks
    // below.
    configurations->trigger();
    QApplication::processEvents();

    qt::FormWindow* chooser = gui.skin.SelectLCWindow();
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->windowTitle(), "Change Configuration");
    EXPECT_FALSE(chooser->isModal());
    EXPECT_FALSE(chooser->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(chooser->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The main window stays usable while the chooser is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    auto* list = chooser->findChild<QListWidget*>("lstConfigurations");
    ASSERT_NE(list, nullptr);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    // Compared with the folder's own listing order rather than a sorted list, and with "Away"
    // shown without its capital ending.
    EXPECT_EQ(shown, FolderOrder(folder));
    EXPECT_EQ(list->currentRow(), 0);

    // The user picks the other configuration and presses OK.
    const int other = shown.indexOf(shown.front() == "Home" ? "Work" : "Home");
    ASSERT_GE(other, 0);
    QListWidgetItem* item = list->item(other);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    // The mouse click must reach the program's own list, not only the Qt widget.
    EXPECT_EQ(gui.program.selectLC.lstConfigurations.ListIndex(), other);
    auto* ok = chooser->findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_FALSE(chooser->isVisible());
    // OK applies the key-cap set written in the chosen file, trailing backslash included, and
    // marks the document changed.
    EXPECT_EQ(gui.program.doc.KeyCapSet, shown[other].toStdString() + "\\");
    EXPECT_TRUE(gui.program.doc.Changed);
}

// Esc closes the chooser as Cancel does, whether the window itself or its
// list has the keyboard focus; nothing changes.
TEST(ConfigurationsGui, EscClosesTheChooser) {
    Tapboard tapboard({"Home.lc", "Work.lc"});

    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QAction* configurations = MenuAction(gui.skin.MainWindow()->MenuBar(), "&Key Caps", "&Configurations...");
    ASSERT_NE(configurations, nullptr);
    qt::FormWindow* chooser = gui.skin.SelectLCWindow();
    auto* list = chooser->findChild<QListWidget*>("lstConfigurations");
    ASSERT_NE(list, nullptr);
    // Taken before either Esc, so each pass checks that nothing changed from the starting set.
    const std::string keyCapSet = gui.program.doc.KeyCapSet;
    // First pass sends Esc to the window, second to the list after a new row has been picked, so
    // Esc must discard that pick too.
    for (bool listFocused : {false, true}) {
        configurations->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(chooser->isVisible());
        QWidget* target = chooser;
        if (listFocused) {
            // Row 1 exists because two files were written; clicking it moves the program's
            // selection away from row 0.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            ASSERT_EQ(gui.program.selectLC.lstConfigurations.ListIndex(), 1);
            list->setFocus();
            target = list;
        }
        QTest::keyClick(target, Qt::Key_Escape);
        QApplication::processEvents();
        // Streaming listFocused labels any failure with the pass it came from.
        EXPECT_FALSE(chooser->isVisible()) << listFocused;
        EXPECT_FALSE(gui.program.selectLC.Me.Visible()) << listFocused;
        EXPECT_EQ(gui.program.doc.KeyCapSet, keyCapSet) << listFocused;
        EXPECT_FALSE(gui.program.doc.Changed) << listFocused;
    }
}

TEST(ConfigurationsGui, HiddenWithoutConfigurations) {
    // No Tapboard is built in this test, unlike the other two.
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QAction* configurations = MenuAction(gui.skin.MainWindow()->MenuBar(), "&Key Caps", "&Configurations...");
    ASSERT_NE(configurations, nullptr);
    EXPECT_FALSE(configurations->isVisible());
}

}  // namespace
}  // namespace tpb
