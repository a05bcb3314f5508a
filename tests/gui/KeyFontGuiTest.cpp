// "Change Font..." through the system's font dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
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

// The dialog's field or list that its label names ("&Size", "&Font").
template <typename Widget>
Widget* Labelled(QFontDialog* dialog, const QString& label) {
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->text() == label) return qobject_cast<Widget*>(l->buddy());
    }
    return nullptr;
}

void PressOk(QFontDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// OK on the dialog as it opened keeps the layout's font under its own name:
// the dialog shows the face that stands in for "MS Sans Serif", and that
// face's name must not take its place in the file.
TEST(KeyFontGui, OkOnTheFontAsShownKeepsItsName) {
    test::Gui gui;
    Program& p = gui.program;
    QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
    QString shown;
    test::WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        if (dialog == nullptr) return false;
        shown = dialog->currentFont().family();
        PressOk(dialog);
        return true;
    });
    p.main.mnuOptionsFont.UserClick();
    EXPECT_NE(shown.toStdString(), "MS Sans Serif");  // a face of this system stood in
    EXPECT_EQ(p.doc.KeyFont.name, "MS Sans Serif");
    EXPECT_EQ(p.doc.keys[14].Font().name, "MS Sans Serif");
    EXPECT_EQ(p.doc.KeyFont.size, 12);
    EXPECT_TRUE(p.doc.KeyFont.bold);
}

// A size typed with a fraction is taken, not read without its point
// ("13.5" became 135), and rounds half to even; a size the dialog cannot
// take keeps the dialog open with OK refused.
TEST(KeyFontGui, TypedSizesWithAFractionAndSizesRefused) {
    struct Case {
        const char* typed;
        bool otherFace;  // another face picked after the size was typed
        std::optional<int> stored;
    } cases[] = {
        {"13.5", false, 14}, {"12.5", false, 12},        {"12,5", false, 12},       {"9", false, 9},
        {"13.5", true, 14},  {"0", false, std::nullopt}, {"", false, std::nullopt}, {"600", false, std::nullopt},
    };
    for (const Case& t : cases) {
        test::Gui gui;
        Program& p = gui.program;
        QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
        p.doc.Changed = false;
        bool stayedOpen = false;
        test::WhenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFontDialog*>(w);
            if (dialog == nullptr) return false;
            auto* size = Labelled<QLineEdit>(dialog, QFontDialog::tr("&Size"));
            EXPECT_NE(size, nullptr);
            if (size == nullptr) return false;
            size->setFocus();
            size->selectAll();
            QTest::keyClick(size, Qt::Key_Backspace);
            QTest::keyClicks(size, t.typed);
            if (t.otherFace) {
                auto* faces = Labelled<QListView>(dialog, QFontDialog::tr("&Font"));
                EXPECT_NE(faces, nullptr);
                if (faces != nullptr) {
                    const QModelIndex at = faces->currentIndex();
                    faces->setCurrentIndex(at.sibling(at.row() == 0 ? 1 : 0, 0));
                }
            }
            PressOk(dialog);
            stayedOpen = dialog->isVisible();
            if (stayedOpen) dialog->reject();
            return true;
        });
        p.main.mnuOptionsFont.UserClick();
        EXPECT_EQ(stayedOpen, !t.stored) << t.typed;
        if (t.stored) {
            EXPECT_EQ(p.doc.KeyFont.size, *t.stored) << t.typed;
            EXPECT_EQ(p.doc.keys[14].Font().size, static_cast<float>(*t.stored)) << t.typed;
            EXPECT_TRUE(p.doc.Changed) << t.typed;
        } else {
            EXPECT_EQ(p.doc.KeyFont, KeyFontSpec{}) << t.typed;
            EXPECT_FALSE(p.doc.Changed) << t.typed;
        }
    }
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
