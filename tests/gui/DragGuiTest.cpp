// Checking a key's box and dragging the key with real mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"

namespace tpb {
namespace {

// Sets the layout window's client size, then processes events so the window has its new size
// before any test measures widgets.
struct Gui : test::Gui {
    Gui() {
        EXPECT_TRUE(started);
        program.designer.Me.SetClientSize(9000, 4500);
        QApplication::processEvents();
    }
};

QRect PxRect(const LayoutKey& k) {
    return {TwipsToPixelsX(k.Left()), TwipsToPixelsY(k.Top()), TwipsToPixelsX(k.Width()), TwipsToPixelsY(k.Height())};
}

// Checking the key's box shows it; a press, move and release then move it by exactly the mouse's
// offset.
TEST(DragGui, CheckedKeyIsDraggedWhereTheCoreSays) {
    Gui gui;
    QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
    const LayoutKey& a = gui.program.doc.keys[14];
    QWidget* key = gui.skin.KeyWidget(14);
    ASSERT_TRUE(a.Visible());
    ASSERT_TRUE(key->isVisible());
    EXPECT_EQ(key->geometry(), PxRect(a));

    // Drag from the key's centre by (+120, +60) pixels and drop on the surface.
    const QPoint grip = key->rect().center();
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, grip);
    // The press alone starts a drag in the core.
    EXPECT_TRUE(gui.program.designer.State().DragInProgress());
    const QPoint target = grip + QPoint(120, 60);
    QTest::mouseMove(key, target);
    // During the move only the core tracks the drag; the widget moves on release.
    EXPECT_EQ(key->geometry(), PxRect(a));  // the key stays put while dragged
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_FALSE(gui.program.designer.State().DragInProgress());
    // The expected place is 1 pixel plus the mouse's offset on each axis, converted back to twips.
    EXPECT_EQ(a.Left(), PixelsToTwipsX(1 + 120));
    EXPECT_EQ(a.Top(), PixelsToTwipsY(1 + 60));
    EXPECT_EQ(key->geometry(), PxRect(a));
    EXPECT_TRUE(gui.program.doc.Changed);
}

// A release far outside the window, at (-2000, -2000), still ends the drag but leaves the key's
// left and top exactly as they were.
TEST(DragGui, ReleaseOutsideTheLayoutWindowMovesNothing) {
    Gui gui;
    QTest::mouseClick(gui.skin.CheckBoxWidget(15), Qt::LeftButton);
    const LayoutKey& b = gui.program.doc.keys[15];
    const float left = b.Left(), top = b.Top();
    QWidget* key = gui.skin.KeyWidget(15);
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    const QPoint outside(-2000, -2000);
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(b.Left(), left);
    EXPECT_EQ(b.Top(), top);
    EXPECT_FALSE(gui.program.designer.State().DragInProgress());
}

// Pressing 2 pixels inside the right edge starts a resize rather than a drag.
TEST(DragGui, EdgeDragResizesTheKey) {
    Gui gui;
    QTest::mouseClick(gui.skin.CheckBoxWidget(16), Qt::LeftButton);
    const LayoutKey& c = gui.program.doc.keys[16];
    QWidget* key = gui.skin.KeyWidget(16);
    const QPoint rightEdge(key->width() - 2, key->height() / 2);
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, rightEdge);
    EXPECT_FALSE(gui.program.designer.State().DragInProgress());
    EXPECT_TRUE(gui.program.designer.ResizeEdges.Right);
    QTest::mouseMove(key, QPoint(key->width() + 40, key->height() / 2));
    // Moving 40 pixels past the right edge makes the width 40 + 40 pixels, so the key starts 40
    // pixels wide.
    EXPECT_EQ(c.Width(), PixelsToTwipsX(40 + 40));
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, QPoint(key->width(), key->height() / 2));
    // After the release no key is captured (-1), and the widget has taken the new 80-pixel width.
    EXPECT_EQ(gui.program.designer.CapturedKey, -1);
    EXPECT_EQ(key->width(), 80);
}

}  // namespace
}  // namespace tpb

namespace tpb {
namespace {

// The boxes are checked in the order 30, 20, 40, and the focus chain follows that order rather
// than the keys' index order.
TEST(DragGui, TabWalksTheKeysInTheirTabOrder) {
    Gui gui;
    for (KeyIndex k : {30, 20, 40}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    QApplication::processEvents();
    QWidget* first = gui.skin.KeyWidget(30);
    EXPECT_EQ(first->nextInFocusChain(), gui.skin.KeyWidget(20));
    EXPECT_EQ(gui.skin.KeyWidget(20)->nextInFocusChain(), gui.skin.KeyWidget(40));
}

}  // namespace
}  // namespace tpb
