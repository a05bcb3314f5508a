// A design session with the keyboard alone: key events where the focus is,
// no mouse at all.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QTabBar>
#include <QTest>
#include <map>
#include <set>
#include <vector>

#include "gui/GuiFixture.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

// Presses and lets go of a key where the keyboard's focus is, then lets the
// program's follow-up run (an access key clicks its button a moment later).
void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    QTest::qWait(150);
}

KeyGeometry Of(const Program& p, KeyIndex k) { return KeyGeometry::Of(p.doc.keys[static_cast<std::size_t>(k)]); }

// The designer with keys 14 to 17 checked with the Space bar on their check
// boxes, as Tab and Space would; each one hands the focus to its new key.
struct KeyboardLayout {
    KeyboardLayout() {
        p.designer.Me.SetClientSize(9000, 4500);
        gui.skin.MainWindow()->activateWindow();
        for (KeyIndex k : keys) {
            QWidget* box = gui.skin.CheckBoxWidget(k);
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Space);
            QApplication::processEvents();
        }
    }
    test::Gui gui;
    Program& p = gui.program;
    const std::vector<KeyIndex> keys{14, 15, 16, 17};
};

TEST(KeyboardPathsGui, SelectAlignMoveAndUndoWithTheKeyboardAlone) {
    KeyboardLayout f;
    ASSERT_TRUE(f.gui.started);
    Program& p = f.p;
    test::Gui& gui = f.gui;
    ASSERT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(17));
    // A key resized or moved with the keyboard keeps the focus.
    const float width17 = Of(p, 17).width;
    Type(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Of(p, 17).width, width17 + static_cast<float>(PixelsToTwipsX(1)));
    EXPECT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(17));
    // Keys 16 and 15 a few pixels lower, so that aligning their tops shows.
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(16));
    for (int i = 0; i < 3; ++i) Type(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(16));
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    Type(Qt::Key_Down, Qt::ControlModifier);
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(14));
    const float top = Of(p, 14).top;
    const float px = static_cast<float>(PixelsToTwipsX(1)), py = static_cast<float>(PixelsToTwipsY(1));
    ASSERT_EQ(Of(p, 15).top, top + py);
    ASSERT_EQ(Of(p, 16).top, top + 3 * py);

    // Space on 14 starts Select Keys with it as the template; Tab and Space
    // add 15 and 16.
    Type(Qt::Key_Space);
    Type(Qt::Key_Tab);
    Type(Qt::Key_Space);
    Type(Qt::Key_Tab);
    Type(Qt::Key_Space);
    ASSERT_TRUE(p.selection.SelectKeysMode);
    ASSERT_EQ(p.selection.SelectedKeys, (std::vector<KeyIndex>{14, 15, 16}));
    EXPECT_EQ(p.doc.keys[14].BackColor(), Colors::Template);
    EXPECT_EQ(p.doc.keys[16].BackColor(), Colors::Selected);
    const UndoSnapshot beforeAlign = TakeSnapshot(p.doc, p.selection);

    // F6 to the main window, Ctrl+Tab to "Select and Modify Keys", the
    // access key of Align Top; the focus comes back to key 16.
    Type(Qt::Key_F6);
    ASSERT_EQ(QApplication::activeWindow(), gui.skin.MainWindow());
    Type(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(p.main.CurrentPage, Pages::Select);
    Type(Qt::Key_P, Qt::AltModifier);
    for (KeyIndex k : {15, 16}) EXPECT_EQ(Of(p, k).top, top) << k;
    EXPECT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(16));

    // The template moves the group: Shift+Tab twice to it, Ctrl+Right and
    // Ctrl+Down.
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), gui.skin.KeyWidget(14));
    const KeyGeometry aligned[] = {Of(p, 14), Of(p, 15), Of(p, 16), Of(p, 17)};
    Type(Qt::Key_Right, Qt::ControlModifier);
    Type(Qt::Key_Down, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Of(p, f.keys[i]).left, aligned[i].left + px) << f.keys[i];
        EXPECT_EQ(Of(p, f.keys[i]).top, aligned[i].top + py) << f.keys[i];
    }
    EXPECT_EQ(Of(p, 17), aligned[3]);

    // Ctrl+Z takes back the keyboard's moves, one step for each direction,
    // and then Align Top.
    Type(Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Of(p, f.keys[i]).left, aligned[i].left + px) << f.keys[i];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Of(p, f.keys[i]).top, aligned[i].top) << f.keys[i];
    Type(Qt::Key_Z, Qt::ControlModifier);
    Type(Qt::Key_Z, Qt::ControlModifier);
    const UndoSnapshot undone = TakeSnapshot(p.doc, p.selection);
    for (KeyIndex k : f.keys) {
        EXPECT_EQ(Of(p, k), beforeAlign.keys[static_cast<std::size_t>(k)].geometry) << k;
        EXPECT_EQ(p.doc.keys[static_cast<std::size_t>(k)].BackColor(),
                  beforeAlign.keys[static_cast<std::size_t>(k)].backColor)
            << k;
    }
    EXPECT_EQ(p.selection.SelectedKeys, beforeAlign.selectedKeys);
    EXPECT_TRUE(p.selection.SelectKeysMode);
    (void)undone;
}

// Esc ends the selection as unchecking its toggle does, from a key or from
// the layout window itself; Ctrl+Z does not bring a selection back.
TEST(KeyboardPathsGui, EscEndsTheSelection) {
    enum From { Key, Window };
    struct Case {
        const char* name;
        From from;
        bool selectAll;
    } cases[] = {{"Select Keys, on a key", Key, false},
                 {"Select Keys, on the window", Window, false},
                 {"Select All, on a key", Key, true}};
    for (const Case& c : cases) {
        KeyboardLayout f;
        ASSERT_TRUE(f.gui.started);
        Program& p = f.p;
        if (c.selectAll) {
            p.main.SelectionAll.UserClick();
        } else {
            p.main.Selection.UserClick();
            for (KeyIndex k : {14, 15}) p.designer.ctlcmdkeys_KeyUp(k, KeyCode::Space, 0);
        }
        QApplication::processEvents();
        ASSERT_FALSE(p.selection.SelectedKeys.empty()) << c.name;
        QWidget* target = c.from == Key ? f.gui.skin.KeyWidget(15) : f.gui.skin.DesignerWindow();
        target->activateWindow();
        target->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        Type(Qt::Key_Escape);
        EXPECT_FALSE(p.selection.SelectKeysMode) << c.name;
        EXPECT_FALSE(p.selection.SelectAllMode) << c.name;
        EXPECT_TRUE(p.selection.SelectedKeys.empty()) << c.name;
        EXPECT_FALSE(p.main.Selection.Checked()) << c.name;
        EXPECT_FALSE(p.main.SelectionAll.Checked()) << c.name;
        for (KeyIndex k : f.keys) EXPECT_EQ(p.doc.keys[k].BackColor(), ButtonFace()) << c.name << " " << k;
        if (c.selectAll) continue;
        // Selecting is no change of the layout: Ctrl+Z does not bring the
        // group back.
        Type(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(p.selection.SelectedKeys.empty()) << c.name;
    }
}

// On each page of the main window, Alt and a letter reaches every button,
// option and scroll bar, each letter one control and no menu: only the
// three methods of Expand Keys share theirs, so that the letter steps from
// one to the next. The template options have no letter left: the page's
// captions use every letter they could take.
TEST(KeyboardPathsGui, TheControlsOfAPageHaveTheirOwnAccessKeys) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    struct Case {
        int page;
        QStringList withoutKey;
    } cases[] = {{Pages::Select, {"Template First", "Template Last"}}, {Pages::Advanced, {}}, {Pages::Sizing, {}}};
    for (const Case& c : cases) {
        gui.program.main.TabStrip1.UserSelect(c.page);
        QApplication::processEvents();
        std::map<QString, QStringList> owners;
        for (QAction* menu : gui.skin.MainWindow()->MenuBar()->actions()) {
            owners[QKeySequence::mnemonic(menu->text()).toString()] << menu->text();
        }
        QStringList withoutKey;
        QWidget* page = gui.skin.PageWidget(c.page - 1);
        for (QAbstractButton* control : page->findChildren<QAbstractButton*>()) {
            const QString key = QKeySequence::mnemonic(control->text()).toString();
            if (key.isEmpty()) {
                withoutKey << control->text();
            } else {
                owners[key] << control->text();
            }
        }
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) owners[QKeySequence::mnemonic(label->text()).toString()] << label->text();
        }
        EXPECT_EQ(withoutKey, c.withoutKey) << c.page;
        for (const auto& [key, texts] : owners) {
            const bool methods = texts.size() == 3 && texts.filter("si&ze").size() == 3;
            EXPECT_TRUE(texts.size() == 1 || methods)
                << c.page << " " << key.toStdString() << ": " << texts.join(", ").toStdString();
        }
    }
}

// The pages of the main window change from the keyboard: Ctrl+Tab and
// Ctrl+Page Down forward, with Shift or Page Up back, round the strip; the
// arrow keys on the focused strip as a click on a tab does.
TEST(KeyboardPathsGui, TheKeyboardChangesThePages) {
    struct Case {
        const char* name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool onStrip;
        int to;
    } cases[] = {
        {"Ctrl+Tab", Pages::Keys, Qt::Key_Tab, Qt::ControlModifier, false, Pages::Select},
        {"Ctrl+Tab round", Pages::Additional, Qt::Key_Tab, Qt::ControlModifier, false, Pages::Keys},
        {"Ctrl+Shift+Tab round", Pages::Keys, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false,
         Pages::Additional},
        {"Ctrl+Page Down", Pages::Select, Qt::Key_PageDown, Qt::ControlModifier, false, Pages::Advanced},
        {"Ctrl+Page Up", Pages::Select, Qt::Key_PageUp, Qt::ControlModifier, false, Pages::Keys},
        {"Right on the strip", Pages::Keys, Qt::Key_Right, Qt::NoModifier, true, Pages::Select},
        {"Left on the strip", Pages::Sizing, Qt::Key_Left, Qt::NoModifier, true, Pages::Advanced},
    };
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    for (const Case& c : cases) {
        p.main.TabStrip1.UserSelect(c.from);
        gui.skin.MainWindow()->activateWindow();
        QWidget* start = c.onStrip ? static_cast<QWidget*>(gui.skin.TabBar()) : gui.skin.MainWindow();
        start->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        Type(c.key, c.modifiers);
        EXPECT_EQ(p.main.CurrentPage, c.to) << c.name;
        EXPECT_TRUE(gui.skin.PageWidget(c.to - 1)->isVisible()) << c.name;
        EXPECT_EQ(gui.skin.TabBar()->currentIndex(), c.to - 1) << c.name;
    }
    // Ctrl and Shift let go before Tab: the press is Backtab, the release
    // plain Tab, and it still goes back a page.
    for (QWidget* start : {static_cast<QWidget*>(gui.skin.MainWindow()), static_cast<QWidget*>(gui.skin.TabBar())}) {
        p.main.TabStrip1.UserSelect(Pages::Select);
        gui.skin.MainWindow()->activateWindow();
        start->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyPress(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyRelease(target, Qt::Key_Tab, Qt::NoModifier);
        QTest::qWait(150);
        EXPECT_EQ(p.main.CurrentPage, Pages::Keys) << start->objectName().toStdString();
    }
}

// The colours of a picture, without alpha.
std::set<QRgb> Colours(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y) & 0xffffff);
    }
    return colours;
}

// A dark, high-contrast desktop palette: white text on black.
QPalette HighContrast() {
    QPalette dark(QColor(0, 0, 0), QColor(0, 0, 0));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255));
    dark.setColor(QPalette::ButtonText, QColor(255, 255, 255));
    dark.setColor(QPalette::Text, QColor(255, 255, 255));
    dark.setColor(QPalette::Highlight, QColor(0, 255, 255));
    return dark;
}

// In a high-contrast palette the marks and the focus do not rest on colour
// alone: a selected key's edge has black and white dashes, the template's a
// double black line, a critical key is hatched, and the focused key shows a
// ring where the unfocused one shows none.
TEST(KeyboardPathsGui, MarksAndFocusShowInAHighContrastPalette) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(HighContrast());
    {
        KeyboardLayout f;
        ASSERT_TRUE(f.gui.started);
        Program& p = f.p;
        ASSERT_EQ(ButtonFace(), 0x000000u);
        QWidget* key = f.gui.skin.KeyWidget(15);
        const auto grab = [key] {
            QApplication::processEvents();
            return key->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QRect all = grab().rect();
        const QRect topEdge(0, 0, all.width(), 1);
        // The colours along a line of the key: those that must show there,
        // or the only ones.
        struct Case {
            Color mark;
            QRect area;
            std::set<QRgb> colours;
            bool only;
        } cases[] = {
            {Colors::Selected, topEdge, {0x000000, 0xffffff}, false},
            // The template: a solid black edge three pixels wide, and a
            // black corner at its top left, which tell it apart in grey as
            // well; its yellow face inside.
            {Colors::Template, topEdge, {0x000000}, true},
            {Colors::Template, QRect(0, 2, all.width(), 1), {0x000000}, true},
            {Colors::Template, QRect(3, 3, 3, 3), {0x000000}, true},
            {Colors::Template, QRect(all.width() / 2, 3, all.width() / 2 - 3, 1), {0xffff00}, false},
        };
        f.gui.skin.KeyWidget(14)->setFocus();
        for (const Case& c : cases) {
            p.doc.keys[15].SetBackColor(c.mark);
            const std::set<QRgb> shown = Colours(grab(), c.area);
            for (QRgb colour : c.colours) EXPECT_TRUE(shown.count(colour)) << std::hex << c.mark << " " << colour;
            if (c.only) {
                EXPECT_EQ(shown, c.colours) << std::hex << c.mark;
            }
        }
        // The hatch: darker green lines across the green face, seen in a
        // strip inside the left edge, clear of the centred caption.
        p.doc.keys[15].SetBackColor(Colors::Critical);
        int hatch = 0;
        for (QRgb c : Colours(grab(), QRect(3, 3, 4, all.height() - 6))) {
            hatch += qRed(c) == 0 && qBlue(c) == 0 && qGreen(c) > 40 && qGreen(c) < 220 ? 1 : 0;
        }
        EXPECT_GT(hatch, 0) << "the hatch";

        // The focus ring, on a plain (black) key.
        p.doc.keys[15].SetBackColor(ButtonFace());
        const QImage unfocused = grab();
        key->setFocus();
        EXPECT_NE(grab(), unfocused);
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace tpb
