// "Set Default Keyboard Size" as a user runs it: the button, the message,
// a real resize of the layout window, a real key, and the confirmation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

TEST(ManualSizingGui, SetDefaultKeyboardSizeWithARealResizeAndKey) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    for (KeyIndex k : {14, 15, 16, 45}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    gui.skin.TabBar()->setCurrentIndex(Pages::Sizing - 1);
    p.main.TabStrip1.UserSelect(Pages::Sizing);
    QApplication::processEvents();
    qt::FormWindow* layout = gui.skin.DesignerWindow();

    QString intro, confirm;
    bool lockedWhileWaiting = false;
    float widthAtKey = 0, heightAtKey = 0, widthBefore = 0;
    bool resized = false;
    test::AnswerMessageBox(QMessageBox::Ok, &intro);
    // Once the command waits: drag the window larger, then a key.
    auto* user = new QTimer;
    user->setInterval(20);
    QObject::connect(user, &QTimer::timeout, [&] {
        if (!p.designer.State().SizingInProgress()) return;
        if (!resized) {
            lockedWhileWaiting =
                !gui.skin.TabBar()->isEnabled() && !gui.skin.PageWidget(Pages::Sizing - 1)->isEnabled();
            widthBefore = p.designer.Me.Width();
            layout->resize(layout->width() + 120, layout->height() + 45);
            resized = true;
            return;
        }
        user->stop();
        widthAtKey = p.designer.Me.Width();
        heightAtKey = p.designer.Me.Height();
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != layout) target = layout;
        // The confirmation comes as soon as the key is let go.
        test::AnswerMessageBox(QMessageBox::Ok, &confirm);
        QTest::keyPress(target, Qt::Key_Space);
        QTest::keyRelease(target, Qt::Key_Space);
    });
    user->start();
    QTest::mouseClick(gui.skin.WidgetOf(p.main.cmdOptionsSize[1]), Qt::LeftButton);
    delete user;

    EXPECT_EQ(intro, "Setting the default keyboard size.  Hit any key to exit resizing.");
    EXPECT_EQ(confirm, "Accept new default keyboard size?");
    EXPECT_TRUE(lockedWhileWaiting);
    ASSERT_GT(widthAtKey, 0);
    EXPECT_EQ(widthAtKey, widthBefore + PixelsToTwipsX(120));
    EXPECT_EQ(p.doc.DefaultKeyboardSize, (SizePreset{Whole(widthAtKey), Whole(heightAtKey)}));
    EXPECT_FALSE(p.main.chkOptionsSize[1].Checked());
    EXPECT_TRUE(p.doc.Changed);
    // Back at the design, with the main window usable again and the space
    // key having done nothing else.
    EXPECT_EQ(p.doc.DisplayMode, 0);
    EXPECT_EQ(p.designer.Me.Width(), SnapX(p.doc.DesignSize.width));
    EXPECT_TRUE(gui.skin.TabBar()->isEnabled());
    EXPECT_TRUE(p.selection.SelectedKeys.empty());
    EXPECT_EQ(layout->windowTitle().remove("[*]"), "Keyboard Layout");
}

}  // namespace
}  // namespace tpb
