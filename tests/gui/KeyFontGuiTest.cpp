// "Change Font..." through the system's font dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QTest>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"

namespace tpb {
namespace {

TEST(KeyFontGui, TheDialogStartsOnTheLettersFontAndItsChoiceReachesTheKeys) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    for (KeyIndex k : {14, 15}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    QFont shown;
    const QString family = QFontInfo(QFont("DejaVu Serif")).family();
    test::WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        if (dialog == nullptr) return false;
        shown = dialog->currentFont();
        QFont chosen(family);
        chosen.setPointSizeF(13.5);
        chosen.setItalic(true);
        dialog->setCurrentFont(chosen);
        dialog->accept();
        return true;
    });
    p.main.mnuOptionsFont.UserClick();
    // "MS Sans Serif" bold, as the letters have it, shown as the face that
    // stands in for it.
    EXPECT_TRUE(shown.bold());
    EXPECT_EQ(shown.pointSize(), 12);
    EXPECT_EQ(shown.family(), QFontInfo(QFont("MS Sans Serif")).family());
    EXPECT_EQ(p.doc.KeyFont.name, family.toStdString());
    EXPECT_TRUE(p.doc.KeyFont.italic);
    EXPECT_EQ(p.doc.KeyFont.size, 14);
    EXPECT_EQ(p.doc.keys[14].Font().name, family.toStdString());
    EXPECT_TRUE(p.designer.mnuUndo.Enabled());
}

TEST(KeyFontGui, CancellingTheDialogChangesNothing) {
    test::Gui gui;
    Program& p = gui.program;
    test::WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        if (dialog == nullptr) return false;
        dialog->reject();
        return true;
    });
    p.main.mnuOptionsFont.UserClick();
    EXPECT_EQ(p.doc.KeyFont, KeyFontSpec{});
    EXPECT_FALSE(p.doc.Changed);
}

}  // namespace
}  // namespace tpb
