// The about box and the uninstall dialog as the user sees them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"

namespace tpb {
namespace {

// Help, About: a box beside the main window that does not block it, its
// controls where the program put them; Esc and Enter close it.
TEST(AboutGui, OpensWithoutBlockingAndClosesWithEscOrEnter) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        test::Gui gui;
        ASSERT_TRUE(gui.started);
        gui.program.main.mnuHelpAbout.UserClick();
        QApplication::processEvents();
        QWidget* box = gui.skin.AboutWindow();
        ASSERT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(box->windowTitle(), "About");
        auto* version = box->findChild<QLabel*>("lblVersion");
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text(), "2.2.1");
        auto* ok = box->findChild<QPushButton*>("cmdOk");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->geometry(), qt::PxRect(gui.program.about.cmdOk));
        EXPECT_TRUE(gui.skin.MainWindow()->isEnabled());
        QTest::keyClick(box, key);
        QApplication::processEvents();
        EXPECT_FALSE(box->isVisible());
        EXPECT_FALSE(gui.program.about.Me.Visible());
    }
}

// "/Uninstall" shows only the modal dialog; Esc cancels it and the program
// ends without having touched anything.
TEST(UninstallGui, EscCancelsTheModalDialogAndTheProgramEnds) {
    bool sawDialog = false;
    test::WhenModal([&sawDialog](QWidget* modal) {
        if (modal->objectName() != "frmUninstall") return false;
        sawDialog = modal->findChild<QPushButton*>("cmdRemove") != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    });
    test::Gui gui({"/UNINSTALL"});
    EXPECT_TRUE(sawDialog);
    EXPECT_FALSE(gui.started);
    EXPECT_FALSE(gui.skin.UninstallWindow()->isVisible());
    // The editor was never built (the fixture shows the main window whatever
    // start-up answered; the program does not).
    EXPECT_FALSE(gui.program.designer.Loaded());
}

}  // namespace
}  // namespace tpb
