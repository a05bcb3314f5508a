// Switching display modes with the real option buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

// Each of the four values is converted from twips on its own, per axis, so the result can be
// compared directly with a key widget's geometry.
QRect PxRect(const LayoutKey& k) {
    return {TwipsToPixelsX(k.Left()), TwipsToPixelsY(k.Top()), TwipsToPixelsX(k.Width()), TwipsToPixelsY(k.Height())};
}

TEST(DisplayModesGui, OptionButtonsSwitchModesAndTheWindowFollows) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    // Checks the boxes of eight keys, then clicks the tab at index 3 at its centre, as a user
    // would, before the option buttons are looked up.
    for (KeyIndex k : {50, 56, 57, 1, 2, 14, 15, 45}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    QTest::mouseClick(gui.skin.TabBar(), Qt::LeftButton, Qt::NoModifier, gui.skin.TabBar()->tabRect(3).center());
    // Maps a display mode number to its widget through chkShow; qobject_cast gives null when that
    // widget is not a radio button, which is why option(1) is asserted non-null first.
    auto option = [&](int mode) {
        return qobject_cast<QRadioButton*>(gui.skin.WidgetOf(p.main.chkShow[static_cast<std::size_t>(mode)]));
    };
    ASSERT_NE(option(1), nullptr);
    ASSERT_TRUE(option(0)->isChecked());

    // In mode 3 the window width follows MinimumKeyboardSize and each sampled key sits where its
    // LayoutKey says; "[*]" is stripped from the caption before comparing.
    QTest::mouseClick(option(3), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(option(3)->isChecked());
    EXPECT_FALSE(option(0)->isChecked());
    EXPECT_EQ(p.doc.DisplayMode, 3);
    qt::FormWindow* layout = gui.skin.DesignerWindow();
    EXPECT_EQ(layout->width(), TwipsToPixelsX(p.doc.MinimumKeyboardSize.width));
    EXPECT_EQ(layout->windowTitle().remove("[*]"), "Keyboard Layout- Minimum Size");
    for (KeyIndex k : {50, 14, 45}) EXPECT_EQ(gui.skin.KeyWidget(k)->geometry(), PxRect(p.doc.keys[k])) << k;
    EXPECT_EQ(gui.skin.Surface()->size(), layout->Client()->size());

    // Back in mode 0 the width follows DesignSize, and each key's left equals its design record
    // again.
    QTest::mouseClick(option(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(p.doc.DisplayMode, 0);
    EXPECT_EQ(layout->width(), TwipsToPixelsX(p.doc.DesignSize.width));
    for (KeyIndex k : {50, 14, 45}) {
        EXPECT_EQ(gui.skin.KeyWidget(k)->geometry(), PxRect(p.doc.keys[k]));
        EXPECT_EQ(p.doc.keys[k].Left(), p.doc.KeyDesignRecords[k].left);
    }
}

}  // namespace
}  // namespace tpb
