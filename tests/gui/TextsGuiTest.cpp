// The messages file beside the program: its texts reach the widgets, and
// markup in them shows as the characters it is made of.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "skin/QtViews.h"
#include "texts/ToolTips.h"

namespace tpb {
namespace {

// What a tooltip shows: Qt renders it as rich text when it looks like
// rich text, else shows it as it is. Lines end in LF.
std::string Shown(const QString& toolTip) {
    QTextDocument document;
    if (Qt::mightBeRichText(toolTip)) {
        document.setHtml(toolTip);
    } else {
        document.setPlainText(toolTip);
    }
    return document.toPlainText().replace(QChar::LineSeparator, '\n').toStdString();
}

// The tooltip text as the program breaks it into lines.
std::string Wrapped(const QString& text) {
    return QString::fromStdString(Wrap(text.toStdString())).replace("\r\n", "\n").toStdString();
}

using TranslatedGui = test::GuiWithMessages;

TEST(TextsGui, TranslatedTooltipAndMessageBox) {
    TranslatedGui t(
        ":ToolTip.SelectKeys\r\nTasten w\xC3\xA4hlen\r\n"
        ":Message.Save\r\n\xC3\x84nderungen speichern?\r\nJa oder nein.\r\n");
    test::Gui& gui = *t.gui;
    ASSERT_TRUE(gui.started);
    QWidget* box = gui.skin.CheckBoxWidget(14);
    EXPECT_EQ(Shown(box->toolTip()), "Tasten w\xC3\xA4hlen");

    // The tooltip shows black on pale yellow.
    QToolTip::showText(box->mapToGlobal(QPoint(2, 2)), box->toolTip(), box);
    auto* tip = qApp->findChild<QLabel*>("qtooltip_label");
    if (tip == nullptr) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "qtooltip_label") tip = qobject_cast<QLabel*>(w);
        }
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->palette().color(QPalette::ToolTipBase), QColor(255, 255, 225));
    EXPECT_EQ(tip->palette().color(QPalette::ToolTipText), QColor(0, 0, 0));
    QToolTip::hideText();

    // A change, then New: the question comes from the messages file, on two
    // lines.
    QTest::mouseClick(box, Qt::LeftButton);
    QString question;
    test::AnswerMessageBox(QMessageBox::No, &question);
    gui.program.main.mnuFileNew.UserClick();
    EXPECT_EQ(question, QString::fromUtf8("\xC3\x84nderungen speichern?\nJa oder nein."));

    // No guide in the program folder: Help Topics says where it looked.
    QString missing;
    test::AnswerMessageBox(QMessageBox::Ok, &missing);
    gui.program.main.mnuHelpTopics.UserClick();
    EXPECT_EQ(missing.toStdString(), "The help file is missing:\n" + gui.program.folders.HelpFile);
    EXPECT_EQ(gui.program.folders.HelpFile.rfind(t.dir.path().toStdString() + "/", 0), 0U);
}

// Menus, tabs, buttons and the layout window's captions in design mode and
// in a preview, from a messages file with non-ASCII texts.
TEST(TextsGui, MenusTabsAndCaptionsAreTranslated) {
    TranslatedGui t(
        ":mnuFile\r\nDatei\r\n:mnuFileSave\r\nSpeichern\r\n:mnuTPB\r\nTastatur\xC3\xBC\r\n"
        ":mnuFile.Show\r\nTipps zeigen\r\n:Sizing.Options\r\nGr\xC3\xB6\xC3\x9F"
        "en\r\n"
        ":Options.DefaultSize\r\nStandardgr\xC3\xB6\xC3\x9F"
        "e setzen\r\n"
        ":Designer\r\nTastenfeld\r\n:Designer.DefaultSize\r\nTastenfeld \xE2\x80\x93 Standard\r\n");
    test::Gui& gui = *t.gui;
    ASSERT_TRUE(gui.started);
    const QList<QAction*> menus = gui.skin.MainWindow()->MenuBar()->actions();
    ASSERT_GE(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "Datei");
    EXPECT_EQ(menus[2]->text(), QString::fromUtf8("Tastatur\xC3\xBC"));
    QStringList fileItems, helpItems;
    for (QAction* a : menus[0]->menu()->actions()) fileItems << a->text();
    for (QAction* a : menus[3]->menu()->actions()) helpItems << a->text();
    EXPECT_TRUE(fileItems.contains("Speichern"));
    EXPECT_TRUE(fileItems.contains("Tipps zeigen"));
    EXPECT_TRUE(helpItems.contains("Tipps zeigen"));
    EXPECT_EQ(gui.skin.TabBar()->tabText(3), QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                                                               "en"));
    EXPECT_EQ(gui.skin.TabBar()->tabText(0), "Keys");
    auto* button = gui.skin.MainWindow()->findChild<QPushButton*>("cmdOptionsSize1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8("Standardgr\xC3\xB6\xC3\x9F"
                                                "e setzen"));
    EXPECT_EQ(gui.skin.DesignerWindow()->windowTitle().remove("[*]"), "Tastenfeld");
    QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
    gui.program.main.chkShow[1].UserClick();
    EXPECT_EQ(gui.skin.DesignerWindow()->windowTitle().remove("[*]"),
              QString::fromUtf8("Tastenfeld \xE2\x80\x93 Standard"));
    gui.program.main.chkShow[0].UserClick();
    EXPECT_EQ(gui.skin.DesignerWindow()->windowTitle().remove("[*]"), "Tastenfeld");
}

// The texts of every menu entry of both windows, menu by menu, without the
// keys shown beside them.
QStringList MenuTexts(test::Gui& gui) {
    QStringList texts;
    for (QMenuBar* bar : {gui.skin.MainWindow()->MenuBar(), gui.skin.DesignerWindow()->MenuBar()}) {
        for (QAction* top : bar->actions()) {
            texts << top->text();
            if (top->menu() == nullptr) continue;
            for (QAction* a : top->menu()->actions()) texts << a->text().section('\t', 0, 0);
        }
    }
    return texts;
}

// The example messages file that comes with the program holds the menus'
// texts as built in, access keys included: copied into place, it changes
// none of them.
TEST(TextsGui, TheExampleMessagesFileHoldsTheMenusAsBuiltIn) {
    // The example lies beside the key caps among the program's resources.
    QFile example(TPB_KEYCAP_FOLDER "/../install/Messages-TPBD.example.txt");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray text = example.readAll();
    TranslatedGui t(text);
    ASSERT_TRUE(t.gui->started);
    test::Gui builtIn;
    const QStringList texts = MenuTexts(builtIn);
    EXPECT_EQ(MenuTexts(*t.gui), texts);
    // Every entry is in the example.
    int named = 0;
    for (const QString& entry : texts) {
        if (entry.isEmpty()) continue;
        ++named;
        EXPECT_TRUE(text.contains("\n" + entry.toUtf8() + "\n")) << entry.toStdString();
    }
    // and "Clear Recent", the two template items and "Try in Onboard"
    EXPECT_EQ(named, 4 + 18 + 1 + 2 + 2 + 1 + 2 + 1);
}

TEST(TextsGui, MarkupInTextsShowsAsPlainCharacters) {
    const QString markup = "Save & exit <img src=\"x.png\"> <a href=\"https://example.invalid\">here</a> &amp;";
    TranslatedGui t(":ToolTip.SelectKeys\r\n" + markup.toUtf8() + "\r\n:ToolTips.Select.Align\r\nSave & exit\r\n" +
                    ":Message.Save\r\n" + markup.toUtf8() + "\r\n:Designer\r\n<i>Layout</i> & keys\r\n");
    test::Gui& gui = *t.gui;
    ASSERT_TRUE(gui.started);
    // Long enough to be broken into two lines.
    EXPECT_EQ(Shown(gui.skin.CheckBoxWidget(3)->toolTip()), Wrapped(markup));
    EXPECT_NE(Wrapped(markup), markup.toStdString());
    auto* label = gui.skin.MainWindow()->findChild<QLabel*>("lblAlignEdges");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Shown(label->toolTip()), "Save & exit");
    EXPECT_EQ(gui.skin.DesignerWindow()->windowTitle().remove("[*]"), "<i>Layout</i> & keys");

    QTest::mouseClick(gui.skin.CheckBoxWidget(3), Qt::LeftButton);
    QString text;
    Qt::TextFormat format = Qt::RichText;
    test::WhenModal([&text, &format](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr) return false;
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
        return true;
    });
    gui.program.main.mnuFileNew.UserClick();
    EXPECT_EQ(text, markup);
    EXPECT_EQ(format, Qt::PlainText);
}

// A tooltip shows its text as it is: its characters, its spaces and its
// lines, whatever ends them.
TEST(TextsGui, TooltipsShowTheirTextAsItIs) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain", "plain"},
        {"two\r\nlines", "two\nlines"},
        {"lone\rCR", "lone\nCR"},
        {"line\nfeed\r\n\r\nand a blank line", "line\nfeed\n\nand a blank line"},
        {"  spaces  kept  ", "  spaces  kept  "},
        {"a<b>&\"c\"&amp;'", "a<b>&\"c\"&amp;'"},
        {"\xc3\x9cml\xc3\xa4ut \xe2\x9c\x93", "\xc3\x9cml\xc3\xa4ut \xe2\x9c\x93"},
        {"ends with CR\r", "ends with CR\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(qt::PlainToolTip(c.text)), c.shown) << c.text;
    EXPECT_TRUE(qt::PlainToolTip("").isEmpty());
}

}  // namespace
}  // namespace tpb
