// What a screen reader learns of the designer through the toolkit's
// accessibility: every key and control has a name and the right role, names
// follow the messages file, a key's description gives its mark and its place,
// and a moved key says so.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "gui/GuiFixture.h"
#include "model/KeyCatalogue.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

QAccessibleInterface* Of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

std::string Name(QWidget* widget) { return Of(widget)->text(QAccessible::Name).toStdString(); }
std::string Description(QWidget* widget) { return Of(widget)->text(QAccessible::Description).toStdString(); }

// Every key of the layout, shown through its check box (the Buffer display
// box comes with the Buffer key).
void ShowEveryKey(test::Gui& gui) {
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        CheckBox& box = gui.program.main.chkKey[static_cast<std::size_t>(k)];
        if (!box.Checked()) box.UserClick();
    }
    QApplication::processEvents();
}

// What a walk over the accessible tree found: the visible objects that a
// screen reader would read out without a name, and every widget reached.
struct Walked {
    std::vector<std::string> unnamed;
    std::vector<QObject*> reached;
};

// Walks the visible part of the tree under node. Plain containers (the
// windows' client areas, frames without a title) and menu bars may be
// unnamed, as the toolkit leaves them, and so may a label that shows no
// text: a screen reader passes over them.
void Walk(QAccessibleInterface* node, const std::string& path, Walked& walked) {
    if (node == nullptr || node->state().invisible) return;
    walked.reached.push_back(node->object());
    const std::string name = node->text(QAccessible::Name).toStdString();
    const std::string here = path + "/" + std::to_string(node->role()) + ":" + name;
    const bool container = node->role() == QAccessible::Client || node->role() == QAccessible::MenuBar ||
                           node->role() == QAccessible::Grouping;
    const bool emptyLabel = node->role() == QAccessible::StaticText && node->text(QAccessible::Value).isEmpty();
    if (name.empty() && !container && !emptyLabel) {
        walked.unnamed.push_back(here);
    }
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), here, walked);
}

bool Reached(const Walked& walked, QObject* object) {
    return std::find(walked.reached.begin(), walked.reached.end(), object) != walked.reached.end();
}

// Both windows with every key shown, every page of the main window in turn,
// and the about box: everything a screen reader reaches has a name, every
// key is a named push button and every key's check box a named check box.
TEST(AccessibilityGui, EveryKeyAndControlHasANameAndItsRole) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    ShowEveryKey(gui);
    Walked walked;
    for (int page = 1; page <= PageCount; ++page) {
        gui.skin.TabBar()->setCurrentIndex(page - 1);
        p.main.TabStrip1.UserSelect(page);
        QApplication::processEvents();
        Walk(Of(gui.skin.MainWindow()), "", walked);
        // The page is named as its tab.
        EXPECT_EQ(Name(gui.skin.PageWidget(page - 1)), gui.skin.TabBar()->tabText(page - 1).remove('&').toStdString());
    }
    Walk(Of(gui.skin.DesignerWindow()), "", walked);
    p.main.mnuHelpAbout.UserClick();
    QApplication::processEvents();
    Walk(Of(gui.skin.AboutWindow()), "", walked);
    // The configuration chooser and the uninstall dialog, shown as they are
    // built (the program shows them modally).
    for (QWidget* dialog :
         {static_cast<QWidget*>(gui.skin.SelectLCWindow()), static_cast<QWidget*>(gui.skin.UninstallWindow())}) {
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        QApplication::processEvents();
        Walk(Of(dialog), "", walked);
        dialog->hide();
    }
    EXPECT_EQ(walked.unnamed, std::vector<std::string>{});

    EXPECT_EQ(Name(gui.skin.MainWindow()), p.main.Me.Caption());
    EXPECT_EQ(Name(gui.skin.DesignerWindow()), "Keyboard Layout");
    EXPECT_EQ(Of(gui.skin.Surface())->role(), QAccessible::Pane);
    EXPECT_EQ(Name(gui.skin.Surface()), "Layout surface");
    // Its tooltip describes it, as plain text.
    EXPECT_EQ(Description(gui.skin.Surface()).rfind("Use left click and drag", 0), 0u)
        << Description(gui.skin.Surface());
    // A frame headed by a label is named by it.
    EXPECT_EQ(Name(gui.skin.WidgetOf(p.main.fraExpand)), "Expand Keys");
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        SCOPED_TRACE(k);
        QWidget* key = gui.skin.KeyWidget(k);
        EXPECT_TRUE(Reached(walked, key));
        EXPECT_EQ(Of(key)->role(), QAccessible::Button);
        EXPECT_FALSE(Name(key).empty());
        if (!KeyCatalogue::HasCheckBox(k)) continue;
        QWidget* box = gui.skin.CheckBoxWidget(k);
        EXPECT_TRUE(Reached(walked, box));
        EXPECT_EQ(Of(box)->role(), QAccessible::CheckBox);
        EXPECT_FALSE(Name(box).empty());
    }
}

// A key is named by the caption it shows, else by its name: on the layout
// window and on its check box alike.
TEST(AccessibilityGui, KeysAreNamedByWhatTheyShow) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    ShowEveryKey(gui);
    struct Case {
        KeyIndex key;
        const char* name;
    };
    const Case cases[] = {
        {14, "A"},                // a letter
        {45, "Space"},            // a caption
        {88, "ScLk"},             // the caption it shows, not the designed one
        {68, "Left Arrow"},       // a picture
        {85, "Windows"},          // a picture
        {108, "Caps Lock"},       // a picture with a lamp
        {107, "Extended Key 1"},  // no face at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QWidget* key = gui.skin.KeyWidget(c.key);
        EXPECT_EQ(Of(key)->role(), QAccessible::Button);
        EXPECT_EQ(Name(key), c.name);
        QWidget* box = gui.skin.CheckBoxWidget(c.key);
        EXPECT_EQ(Of(box)->role(), QAccessible::CheckBox);
        EXPECT_TRUE(Of(box)->state().checked);
        EXPECT_EQ(Name(box), c.name);
    }
    QWidget* bufferBox = gui.skin.KeyWidget(BufferBoxKey);
    EXPECT_EQ(Of(bufferBox)->role(), QAccessible::Button);
    EXPECT_EQ(Name(bufferBox), "Buffer display");
}

// A key's check box, described anew, still toggles as a click does: a
// screen reader adds a key to the layout and takes it away.
TEST(AccessibilityGui, AKeysCheckBoxTogglesThroughItsAction) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QAccessibleInterface* box = Of(gui.skin.CheckBoxWidget(68));
    ASSERT_NE(box->actionInterface(), nullptr);
    ASSERT_TRUE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    EXPECT_FALSE(box->state().checked);
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    EXPECT_TRUE(box->state().checked);
    EXPECT_TRUE(gui.program.doc.keys[68].Visible());
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    EXPECT_FALSE(gui.program.doc.keys[68].Visible());
}

// A translated program speaks its language: key names, marks and the
// layout surface's name come from the messages file.
TEST(AccessibilityGui, NamesFollowTheMessagesFile) {
    test::GuiWithMessages t(
        ":KeyName.68\r\nPfeil links\r\n"
        ":KeyName.117\r\nPufferanzeige\r\n"
        ":Accessible.Surface\r\nTastaturfl\xC3\xA4"
        "che\r\n"
        ":Accessible.Selected\r\nAusgew\xC3\xA4hlt\r\n"
        ":Accessible.KeyPlace\r\n{width} x {height} bei {x}, {y}\r\n");
    test::Gui& gui = *t.gui;
    ASSERT_TRUE(gui.started);
    ShowEveryKey(gui);
    EXPECT_EQ(Name(gui.skin.KeyWidget(68)), "Pfeil links");
    EXPECT_EQ(Name(gui.skin.CheckBoxWidget(68)), "Pfeil links");
    EXPECT_EQ(Name(gui.skin.KeyWidget(BufferBoxKey)), "Pufferanzeige");
    EXPECT_EQ(Name(gui.skin.Surface()),
              "Tastaturfl\xC3\xA4"
              "che");
    // A key the file does not name keeps its English name.
    EXPECT_EQ(Name(gui.skin.KeyWidget(69)), "Right Arrow");

    Program& p = gui.program;
    p.doc.keys[68].Move(PixelsToTwipsX(10), PixelsToTwipsY(20), PixelsToTwipsX(60), PixelsToTwipsY(30));
    p.doc.keys[68].SetBackColor(Colors::Selected);
    EXPECT_EQ(Description(gui.skin.KeyWidget(68)), "Ausgew\xC3\xA4hlt, 60 x 30 bei 10, 20");
}

// The description says whether a key is the template, selected or neither,
// and where it is; the key's rectangle is its place on the screen.
TEST(AccessibilityGui, DescriptionGivesTheMarkAndThePlace) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    p.designer.Me.SetClientSize(9000, 4500);
    const KeyIndex keys[] = {14, 15, 16};
    for (KeyIndex k : keys) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    p.doc.keys[14].Move(PixelsToTwipsX(8), PixelsToTwipsY(16), PixelsToTwipsX(60), PixelsToTwipsY(28));
    QApplication::processEvents();
    EXPECT_EQ(Description(gui.skin.KeyWidget(14)), "8, 16, 60 x 28");
    EXPECT_FALSE(Of(gui.skin.KeyWidget(14))->state().selected);
    QWidget* a = gui.skin.KeyWidget(14);
    EXPECT_EQ(Of(a)->rect(), QRect(a->mapToGlobal(QPoint(0, 0)), QSize(60, 28)));

    // Select Keys mode: the first key clicked is the template, the next one
    // is selected.
    QTest::mouseClick(gui.skin.WidgetOf(p.main.Selection), Qt::LeftButton);
    for (KeyIndex k : {14, 15}) {
        QWidget* key = gui.skin.KeyWidget(k);
        QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    }
    ASSERT_EQ(p.selection.SelectedKeys, (std::vector<KeyIndex>{14, 15}));
    EXPECT_EQ(Description(a), "Template key, 8, 16, 60 x 28");
    EXPECT_TRUE(Of(a)->state().selected);
    EXPECT_EQ(Description(gui.skin.KeyWidget(15)).rfind("Selected, ", 0), 0u) << Description(gui.skin.KeyWidget(15));
    EXPECT_TRUE(Of(gui.skin.KeyWidget(15))->state().selected);
    EXPECT_FALSE(Of(gui.skin.KeyWidget(16))->state().selected);
    EXPECT_EQ(Description(gui.skin.KeyWidget(16)).find("Selected"), std::string::npos);
}

// A key moved with the keyboard, and the move undone: the description and
// the rectangle a screen reader reads follow the key. (That a screen reader
// is told of the change is checked over the desktop's accessibility bus,
// which the offscreen platform does not have.)
TEST(AccessibilityGui, AMovedKeyTellsWhereItWent) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    p.designer.Me.SetClientSize(9000, 4500);
    // Undo takes back the last key added, and with it the keyboard's moves
    // since then (they take no undo step of their own).
    for (KeyIndex k : {20, 21}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    QWidget* key = gui.skin.KeyWidget(20);
    key->window()->activateWindow();
    key->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    auto place = [&p] {
        const LayoutKey& k = p.doc.keys[20];
        return std::to_string(TwipsToPixelsX(k.Left())) + ", " + std::to_string(TwipsToPixelsY(k.Top())) + ", " +
               std::to_string(TwipsToPixelsX(k.Width())) + " x " + std::to_string(TwipsToPixelsY(k.Height()));
    };
    const std::string before = Description(key);
    EXPECT_EQ(before, place());
    const QRect rect = Of(key)->rect();

    QTest::keyPress(key, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyRelease(key, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NE(Description(key), before);
    EXPECT_EQ(Description(key), place());
    EXPECT_EQ(Of(key)->rect(), rect.translated(1, 0));

    p.designer.mnuUndo_Click();
    ASSERT_FALSE(gui.skin.KeyWidget(21)->isVisible());
    EXPECT_EQ(Description(key), before);
    EXPECT_EQ(Of(key)->rect(), rect);
}

}  // namespace
}  // namespace tpb
