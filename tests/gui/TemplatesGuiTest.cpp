// "New From Template ..." in the real File menu, with the templates that a
// build keeps beside the program.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"

namespace tpb {
namespace {

// Finds an action in the File menu, taken as the menu of the menu bar's first action. Only the
// text before the first tab is compared, so a shortcut shown after a tab does not stop a match.
// Returns null when that action has no menu or no entry matches.
QAction* FileMenuAction(test::Gui& gui, const QString& text) {
    QMenu* fileMenu = gui.skin.MainWindow()->MenuBar()->actions().at(0)->menu();
    if (fileMenu == nullptr) return nullptr;
    for (QAction* action : fileMenu->actions()) {
        if (action->text().section('\t', 0, 0) == text) return action;
    }
    return nullptr;
}

TEST(TemplatesGui, ANumericPadFromTheChooserOpensUntitled) {
    // The program folder comes from the built executable's path, so the chooser lists the
    // templates kept beside the build.
    const std::string programFolder = QFileInfo(TPB_DESIGNER_EXE).absolutePath().toStdString() + "/";
    test::Gui gui({}, programFolder);
    ASSERT_TRUE(gui.started);
    QAction* action = FileMenuAction(gui, "New From Te&mplate ...");
    ASSERT_NE(action, nullptr);
    QStringList listed;
    QString listName, prompt;
    // The handler returns false for any modal window other than the list dialog, and true once it
    // has selected "Numeric pad" and pressed OK.
    test::WhenModal([&listed, &listName, &prompt](QWidget* w) {
        if (w->objectName() != "ListDialog") return false;
        auto* list = w->findChild<QListWidget*>("lstEntries");
        EXPECT_NE(list, nullptr);
        if (list == nullptr) return false;
        // A screen reader names the list by its prompt.
        listName = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
        if (auto* label = w->findChild<QLabel*>()) prompt = label->text();
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        const QList<QListWidgetItem*> pad = list->findItems("Numeric pad", Qt::MatchExactly);
        EXPECT_EQ(pad.size(), 1);
        if (pad.isEmpty()) return false;
        list->setCurrentItem(pad.first());
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    action->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(prompt.isEmpty());
    EXPECT_EQ(listName, prompt);
    EXPECT_EQ(listed.mid(0, 4),
              (QStringList{"Full keyboard", "Compact keyboard", "Numeric pad", "Arrows and editing keys"}));
    // The seventeen keys of the pad, Num Lock to the keypad's decimal point.
    int shown = 0;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        // The bounds are inclusive, so NumLockKey through NumLockKey + 16 gives 16 + 1 = 17 keys,
        // the count checked below. Every other check box's key must stay hidden.
        const bool pad = k >= NumLockKey && k <= NumLockKey + 16;
        EXPECT_EQ(gui.skin.KeyWidget(k)->isVisible(), pad) << k;
        shown += pad ? 1 : 0;
    }
    EXPECT_EQ(shown, 17);
    // A template opens as an untitled, unchanged layout: no file name, and no ".cfg" in the
    // caption.
    EXPECT_EQ(gui.program.doc.FileName, "");
    EXPECT_FALSE(gui.program.doc.Changed);
    EXPECT_FALSE(gui.skin.MainWindow()->windowTitle().remove("[*]").contains(".cfg"));
}

}  // namespace
}  // namespace tpb
