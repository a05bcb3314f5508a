// The group tools' real buttons and method options on "Select and Modify
// Keys".
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

// Two keys are shown, with key 15 put 900 units below key 14. The tab is switched both in the tab
// bar (zero-based, hence the -1) and in the core. After Selection is clicked, a press and release
// on each key selects both.
TEST(GroupToolsGui, RealButtonsAlignAndChooseTheMethod) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    p.designer.Me.SetClientSize(9000, 4500);
    const KeyIndex keys[] = {14, 15};
    for (KeyIndex k : keys) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    p.doc.keys[15].SetTop(p.doc.keys[14].Top() + 900);
    gui.skin.TabBar()->setCurrentIndex(Pages::Select - 1);
    p.main.TabStrip1.UserSelect(Pages::Select);
    QApplication::processEvents();
    QTest::mouseClick(gui.skin.WidgetOf(p.main.Selection), Qt::LeftButton);
    for (KeyIndex k : keys) {
        QWidget* key = gui.skin.KeyWidget(k);
        QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    }
    ASSERT_EQ(p.selection.SelectedKeys, (std::vector<KeyIndex>{14, 15}));

    // Align[2] moves key 15 up to key 14's top: the core value, the widget's y and the Undo menu
    // item all follow.
    QWidget* top = gui.skin.WidgetOf(p.main.Align[2]);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    QTest::mouseClick(top, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(p.doc.keys[15].Top(), p.doc.keys[14].Top());
    EXPECT_EQ(gui.skin.KeyWidget(15)->y(), TwipsToPixelsY(p.doc.keys[14].Top()));
    EXPECT_TRUE(p.designer.mnuUndo.Enabled());

    QWidget* method = gui.skin.WidgetOf(p.main.optFillRow[1]);
    ASSERT_NE(method, nullptr);
    // Clicks 8 pixels from the left at half height, which sets ExpandMethod to 1 and checks
    // optFillRow[1].
    QTest::mouseClick(method, Qt::LeftButton, Qt::NoModifier, QPoint(8, method->height() / 2));
    EXPECT_EQ(p.spacing.ExpandMethod, 1);
    EXPECT_TRUE(p.main.optFillRow[1].Value());
}

}  // namespace
}  // namespace tpb
