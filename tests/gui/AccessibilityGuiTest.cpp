// What a screen reader learns of the designer through the toolkit's
// accessibility: every key and control has a name and the right role, every
// description is plain text, names follow the messages file, a key's
// description gives its caption, its mark and its place, and the focused key
// says where it went when it moves.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>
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
    std::vector<std::string> markup;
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
    // A screen reader reads a description aloud as it is.
    static const QRegularExpression markup(QStringLiteral("</?[a-zA-Z][^>]*>|&(lt|gt|amp|quot);"));
    const QString description = node->text(QAccessible::Description);
    if (description.contains(markup)) walked.markup.push_back(here + " (" + description.toStdString() + ")");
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
    EXPECT_EQ(walked.markup, std::vector<std::string>{});

    // The windows are frames and dialogs, not bare panes.
    EXPECT_EQ(Of(gui.skin.MainWindow())->role(), QAccessible::Window);
    EXPECT_EQ(Of(gui.skin.DesignerWindow())->role(), QAccessible::Window);
    EXPECT_EQ(Of(gui.skin.AboutWindow())->role(), QAccessible::Dialog);
    EXPECT_EQ(Of(gui.skin.SelectLCWindow())->role(), QAccessible::Dialog);
    EXPECT_EQ(Of(gui.skin.UninstallWindow())->role(), QAccessible::Dialog);
    // The option buttons are radio buttons named by their captions, and
    // still the program's: a click on the selected one leaves it selected.
    const QList<QRadioButton*> options = gui.skin.MainWindow()->findChildren<QRadioButton*>();
    ASSERT_GE(options.size(), 10);
    for (QRadioButton* option : options) {
        SCOPED_TRACE(option->objectName().toStdString());
        EXPECT_EQ(Of(option)->role(), QAccessible::RadioButton);
        EXPECT_EQ(Of(option)->text(QAccessible::Name), option->text().remove('&'));
        EXPECT_FALSE(option->autoExclusive());
    }

    // The captions, with the mark of unsaved changes: every key was added.
    ASSERT_TRUE(p.doc.Changed);
    EXPECT_EQ(Name(gui.skin.MainWindow()), p.main.Me.Caption() + "*");
    EXPECT_EQ(Name(gui.skin.DesignerWindow()), "Keyboard Layout*");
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

// A key is named by the catalogue, whatever caption it shows: on the layout
// window and on its check box alike. The caption, when it says something
// else, is in the description, and so is the hint how to move the key.
TEST(AccessibilityGui, KeysAreNamedByTheCatalogue) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    ShowEveryKey(gui);
    struct Case {
        KeyIndex key;
        const char* name;
        const char* caption;  // in the description; empty when not told
    };
    const Case cases[] = {
        {14, "A", ""},                 // a letter
        {54, "Ctrl", ""},              // the first of two "Ctrl"
        {81, "Second Ctrl", "Ctrl"},   // the second
        {88, "Scroll Lock", "ScLk"},   // a short form
        {79, "Clipboard", "ClipBrd"},  // a short form
        {68, "Left Arrow", ""},        // a picture
        {108, "Caps Lock", ""},        // a picture with a lamp
        {107, "Extended Key 1", ""},   // no face at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QWidget* key = gui.skin.KeyWidget(c.key);
        EXPECT_EQ(Of(key)->role(), QAccessible::Button);
        EXPECT_EQ(Name(key), c.name);
        const std::string shows = std::string("shows ") + c.caption;
        EXPECT_EQ(Description(key).find(shows) != std::string::npos, *c.caption != 0) << Description(key);
        EXPECT_NE(Description(key).find("Ctrl or Shift with arrow keys will move the key."), std::string::npos)
            << Description(key);
        QWidget* box = gui.skin.CheckBoxWidget(c.key);
        EXPECT_EQ(Of(box)->role(), QAccessible::CheckBox);
        EXPECT_TRUE(Of(box)->state().checked);
        EXPECT_EQ(Name(box), c.name);
        EXPECT_EQ(Description(box).find(shows) != std::string::npos, *c.caption != 0) << Description(box);
    }
    QWidget* bufferBox = gui.skin.KeyWidget(BufferBoxKey);
    EXPECT_EQ(Of(bufferBox)->role(), QAccessible::Button);
    EXPECT_EQ(Name(bufferBox), "Buffer display");
}

// The about box opens with its OK button focused, so that a screen reader
// reads the button, and Enter closes it.
TEST(AccessibilityGui, TheAboutBoxOpensOnOk) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    gui.program.main.mnuHelpAbout.UserClick();
    QApplication::processEvents();
    QWidget* about = gui.skin.AboutWindow();
    ASSERT_TRUE(about->isVisible());
    EXPECT_EQ(about->focusWidget(), gui.skin.WidgetOf(gui.program.about.cmdOk));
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
    EXPECT_EQ(Description(gui.skin.KeyWidget(68)).rfind("Ausgew\xC3\xA4hlt, 60 x 30 bei 10, 20. ", 0), 0u)
        << Description(gui.skin.KeyWidget(68));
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
    EXPECT_EQ(Description(gui.skin.KeyWidget(14)).rfind("left 8, top 16, 60 by 28. ", 0), 0u)
        << Description(gui.skin.KeyWidget(14));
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
    EXPECT_EQ(Description(a).rfind("template key, left 8, top 16, 60 by 28. ", 0), 0u) << Description(a);
    EXPECT_TRUE(Of(a)->state().selected);
    EXPECT_EQ(Description(gui.skin.KeyWidget(15)).rfind("selected, ", 0), 0u) << Description(gui.skin.KeyWidget(15));
    EXPECT_TRUE(Of(gui.skin.KeyWidget(15))->state().selected);
    EXPECT_FALSE(Of(gui.skin.KeyWidget(16))->state().selected);
    EXPECT_EQ(Description(gui.skin.KeyWidget(16)).find("selected"), std::string::npos);
}

// A key moved with the keyboard, the move undone, then the key resized: the
// description and the rectangle a screen reader reads follow the key. (That
// the screen reader is told, and says where the key went, is checked with
// Orca over the desktop's accessibility bus: the offscreen platform has no
// accessibility to send events to.)
TEST(AccessibilityGui, AMovedKeyTellsWhereItWent) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    p.designer.Me.SetClientSize(9000, 4500);
    for (KeyIndex k : {20, 21}) QTest::mouseClick(gui.skin.CheckBoxWidget(k), Qt::LeftButton);
    QWidget* key = gui.skin.KeyWidget(20);
    key->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(key->window()));
    key->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    auto place = [&p] {
        const LayoutKey& k = p.doc.keys[20];
        return "left " + std::to_string(TwipsToPixelsX(k.Left())) + ", top " + std::to_string(TwipsToPixelsY(k.Top())) +
               ", " + std::to_string(TwipsToPixelsX(k.Width())) + " by " + std::to_string(TwipsToPixelsY(k.Height()));
    };
    const std::string before = Description(key);
    EXPECT_EQ(before.rfind(place() + ". ", 0), 0u) << before;
    const QRect rect = Of(key)->rect();
    auto release = [key](Qt::Key k, Qt::KeyboardModifiers modifiers) {
        QTest::keyPress(key, k, modifiers);
        QTest::keyRelease(key, k, modifiers);
        QApplication::processEvents();
    };

    release(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NE(Description(key), before);
    EXPECT_EQ(Description(key).rfind(place() + ". ", 0), 0u) << Description(key);
    EXPECT_EQ(Of(key)->rect(), rect.translated(1, 0));

    p.designer.mnuUndo_Click();
    QApplication::processEvents();
    EXPECT_EQ(Description(key), before);
    EXPECT_EQ(Of(key)->rect(), rect);

    release(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Description(key).rfind(place() + ". ", 0), 0u) << Description(key);
    EXPECT_EQ(Of(key)->rect(), QRect(rect.topLeft(), rect.size() + QSize(0, 1)));
}

}  // namespace
}  // namespace tpb
