// A right-button drag over keys with real mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

TEST(RubberBandGui, ARightDragOverThreeKeysSelectsThem) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    p.designer.Me.SetClientSize(9000, 4500);
    for (KeyIndex k : {14, 15, 16}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    QApplication::processEvents();
    QWidget* surface = gui.skin.Surface();
    QWidget* last = gui.skin.KeyWidget(16);
    // From the empty surface below-left of the row to below-right of it.
    const QPoint start(2, last->geometry().bottom() + 20);
    const QPoint end(last->geometry().right() + 10, 2);
    QTest::mousePress(surface, Qt::RightButton, Qt::NoModifier, start);
    EXPECT_TRUE(p.main.Selection.Checked());  // the mode starts at the press
    QTest::mouseMove(surface, (start + end) / 2);
    QWidget* box = surface->findChild<QWidget*>("SelectBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // It shows on the surface: edged with black and white dashes, and tinted.
    const QImage drawn = box->grab().toImage();
    ASSERT_GT(drawn.width(), 8);
    ASSERT_GT(drawn.height(), 2);
    const QPalette palette = surface->palette();
    int black = 0, white = 0;
    for (int x = 0; x < drawn.width(); ++x) {
        black += drawn.pixelColor(x, 0) == QColor(0, 0, 0) ? 1 : 0;
        white += drawn.pixelColor(x, 0) == QColor(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(black, 1);
    EXPECT_GT(white, 1);
    EXPECT_NE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), palette.color(QPalette::Window));
    QTest::mouseMove(surface, end);
    QTest::mouseRelease(surface, Qt::RightButton, Qt::NoModifier, end);
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(p.selection.SelectedKeys.size(), 3u);
    EXPECT_EQ(p.selection.TemplateKey(), 14);
    EXPECT_EQ(p.doc.keys[14].BackColor(), Colors::Template);
    EXPECT_EQ(p.doc.keys[15].BackColor(), Colors::Selected);
    EXPECT_EQ(p.doc.keys[16].BackColor(), Colors::Selected);
}

}  // namespace
}  // namespace tpb
