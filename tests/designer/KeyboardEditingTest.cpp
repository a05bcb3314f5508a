#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/ThreeKeys.h"

namespace tpb {
namespace {

using test::KeyA;
using test::KeyB;
using test::KeyC;
using test::Rect;
using test::RectOf;

constexpr int Ctrl = ShiftState::Ctrl, Shift = ShiftState::Shift, Alt = ShiftState::Alt;
constexpr int CtrlAlt = Ctrl | Alt;

// A started designer on a screen of the given pixel size, with one key.
struct OneKey : test::StartedProgram {
    explicit OneKey(double twipsPerPixel = 15) : StartedProgram(test::ScreenOf(1024, 768, twipsPerPixel)) {
        program->designer.Me.SetClientSize(9000, 4500);
    }
    void Release(KeyIndex k, int keyCode, int shift) { program->designer.ctlcmdkeys_KeyUp(k, keyCode, shift); }
};

constexpr KeyIndex K = 20;

TEST(KeyboardEditing, ArrowsMoveAndResizeByThePixelSizeOfTheScreen) {
    // "min" rows start at the key's smallest width or height.
    enum Start { Given, AtMinWidth, AtMinHeight };
    struct Case {
        const char* name;
        double twipsPerPixel;
        int keyCode, shift;
        Rect start;
        Start at;
        Rect expected;  // width or height 0: the smallest size
    } cases[] = {
        {"Ctrl+Right", 15, KeyCode::Right, Ctrl, {900, 900, 900, 420}, Given, {915, 900, 900, 420}},
        {"Ctrl+Right at 12 twips a pixel", 12, KeyCode::Right, Ctrl, {900, 900, 900, 420}, Given, {912, 900, 900, 420}},
        {"Ctrl+Left", 15, KeyCode::Left, Ctrl, {900, 900, 900, 420}, Given, {885, 900, 900, 420}},
        {"Ctrl+Up", 15, KeyCode::Up, Ctrl, {900, 900, 900, 420}, Given, {900, 885, 900, 420}},
        {"Ctrl+Down", 15, KeyCode::Down, Ctrl, {900, 900, 900, 420}, Given, {900, 915, 900, 420}},
        // Shift jumps by N spacings (10 x 15) plus one pixel: less one
        // toward the origin, more one away from it.
        {"Shift+Right", 15, KeyCode::Right, Shift, {900, 900, 900, 420}, Given, {1065, 900, 900, 420}},
        {"Shift+Left", 15, KeyCode::Left, Shift, {900, 900, 900, 420}, Given, {765, 900, 900, 420}},
        {"Shift+Up", 15, KeyCode::Up, Shift, {900, 900, 900, 420}, Given, {900, 765, 900, 420}},
        {"Shift+Down", 15, KeyCode::Down, Shift, {900, 900, 900, 420}, Given, {900, 1065, 900, 420}},
        {"Shift+Right at 12 twips a pixel",
         12,
         KeyCode::Right,
         Shift,
         {900, 900, 900, 420},
         Given,
         {1032, 900, 900, 420}},
        // Alt grows the key on the arrow's side.
        {"Alt+Up", 15, KeyCode::Up, Alt, {900, 600, 900, 420}, Given, {900, 585, 900, 435}},
        {"Alt+Down", 15, KeyCode::Down, Alt, {900, 600, 900, 420}, Given, {900, 600, 900, 435}},
        {"Alt+Left", 15, KeyCode::Left, Alt, {900, 600, 900, 420}, Given, {885, 600, 915, 420}},
        {"Alt+Right", 15, KeyCode::Right, Alt, {900, 600, 900, 420}, Given, {900, 600, 915, 420}},
        // Ctrl+Alt shrinks it there, not below its smallest size; from the
        // left or top it still moves one pixel.
        {"Ctrl+Alt+Right", 15, KeyCode::Right, CtrlAlt, {900, 600, 900, 420}, Given, {900, 600, 885, 420}},
        {"Ctrl+Alt+Left", 15, KeyCode::Left, CtrlAlt, {900, 600, 900, 420}, Given, {915, 600, 885, 420}},
        {"Ctrl+Alt+Up", 15, KeyCode::Up, CtrlAlt, {900, 600, 900, 420}, Given, {900, 615, 900, 405}},
        {"Ctrl+Alt+Down", 15, KeyCode::Down, CtrlAlt, {900, 600, 900, 420}, Given, {900, 600, 900, 405}},
        {"Ctrl+Alt+Right at the smallest width",
         15,
         KeyCode::Right,
         CtrlAlt,
         {900, 600, 0, 420},
         AtMinWidth,
         {900, 600, 0, 420}},
        {"Ctrl+Alt+Left at the smallest width",
         15,
         KeyCode::Left,
         CtrlAlt,
         {900, 600, 0, 420},
         AtMinWidth,
         {915, 600, 0, 420}},
        // Ctrl+Shift, which no desktop takes, shrinks the key as Ctrl+Alt does.
        {"Ctrl+Shift+Right", 15, KeyCode::Right, Ctrl | Shift, {900, 600, 900, 420}, Given, {900, 600, 885, 420}},
        {"Ctrl+Shift+Left", 15, KeyCode::Left, Ctrl | Shift, {900, 600, 900, 420}, Given, {915, 600, 885, 420}},
        {"Ctrl+Shift+Up", 15, KeyCode::Up, Ctrl | Shift, {900, 600, 900, 420}, Given, {900, 615, 900, 405}},
        {"Ctrl+Shift+Down", 15, KeyCode::Down, Ctrl | Shift, {900, 600, 900, 420}, Given, {900, 600, 900, 405}},
        {"Ctrl+Shift+Left at the smallest width",
         15,
         KeyCode::Left,
         Ctrl | Shift,
         {900, 600, 0, 420},
         AtMinWidth,
         {915, 600, 0, 420}},
        {"Ctrl+Alt+Up at the smallest height",
         15,
         KeyCode::Up,
         CtrlAlt,
         {900, 600, 900, 0},
         AtMinHeight,
         {900, 615, 900, 0}},
        // No modifier, or a combination outside the table, moves nothing.
        {"Right alone", 15, KeyCode::Right, 0, {900, 900, 900, 420}, Given, {900, 900, 900, 420}},
        {"Ctrl+Shift+Alt+Right",
         15,
         KeyCode::Right,
         Ctrl | Shift | Alt,
         {900, 900, 900, 420},
         Given,
         {900, 900, 900, 420}},
        {"Shift+Alt+Down", 15, KeyCode::Down, Shift | Alt, {900, 900, 900, 420}, Given, {900, 900, 900, 420}},
        // The margins on the arrow's side: one spacing from every edge.
        {"Ctrl+Left at the margin", 15, KeyCode::Left, Ctrl, {15, 900, 900, 420}, Given, {15, 900, 900, 420}},
        {"Ctrl+Left one pixel off the margin",
         15,
         KeyCode::Left,
         Ctrl,
         {30, 900, 900, 420},
         Given,
         {15, 900, 900, 420}},
        {"Shift+Up past the margin", 15, KeyCode::Up, Shift, {900, 90, 900, 420}, Given, {900, 15, 900, 420}},
        {"Alt+Up at the margin is pushed forward",
         15,
         KeyCode::Up,
         Alt,
         {900, 15, 900, 420},
         Given,
         {900, 15, 900, 435}},
        {"Ctrl+Right at the far margin", 15, KeyCode::Right, Ctrl, {8085, 900, 900, 420}, Given, {8085, 900, 900, 420}},
        {"Alt+Right at the far margin is pushed back",
         15,
         KeyCode::Right,
         Alt,
         {8085, 900, 900, 420},
         Given,
         {8070, 900, 915, 420}},
        {"Shift+Down past the bottom", 15, KeyCode::Down, Shift, {900, 3915, 900, 420}, Given, {900, 4065, 900, 420}},
    };
    for (const Case& c : cases) {
        OneKey e(c.twipsPerPixel);
        frmDesigner& d = e.d();
        ASSERT_EQ(d.Frame.Width(), 9000);
        ASSERT_EQ(d.Frame.Height(), 4500);
        Rect start = c.start, expected = c.expected;
        if (c.at == AtMinWidth) start.width = expected.width = SnapX(d.GetKeyMinWidth(K));
        if (c.at == AtMinHeight) start.height = expected.height = SnapY(d.GetKeyMinHeight(K));
        e.Place(K, start.left, start.top, start.width, start.height);
        ASSERT_EQ(RectOf(d.ctlcmdkeys[K]), start) << c.name;
        // Saving clears it; an arrow that moved the key sets it, one that
        // moved nothing leaves it (the history knows the layout as it was).
        e.p().doc.Changed = false;
        e.Release(K, c.keyCode, c.shift);
        EXPECT_EQ(RectOf(d.ctlcmdkeys[K]), expected) << c.name;
        EXPECT_EQ(static_cast<const KeyGeometry&>(e.p().doc.KeyDesignRecords[K]), expected) << c.name;
        EXPECT_EQ(e.p().doc.Changed, !(expected == start)) << c.name;
        EXPECT_EQ(e.platform.beeps, 0) << c.name;
    }
}

// A key next to another one, within the snapping range, so that alignment
// moves it when it runs.
struct NearNeighbour : OneKey {
    NearNeighbour() {
        program->main.AutoSpace[0].UserClick();  // automatic alignment
        Place(KeyA, 300, 300, 900, 420);
        Place(KeyB, 1290, 300, 900, 420);  // 90 twips right of A
    }
};

TEST(KeyboardEditing, EveryOtherKeyAlignsTheKeyOnceMore) {
    struct Case {
        const char* name;
        int keyCode, shift;
        float left;  // of B afterwards
    } cases[] = {
        {"Shift let go after Shift+Right", KeyCode::Shift, 0, 1215},
        {"a letter", KeyCode::A + 3, 0, 1215},
        {"Enter", KeyCode::Enter, 0, 1215},
        {"F5 is ignored", KeyCode::F5, 0, 1290},
        {"F1, which opened the guide, stops at the shortcuts", KeyCode::F1, 0, 1290},
        {"S alone stops at the shortcuts", KeyCode::S, 0, 1290},
        {"Ctrl+Shift+Z stops at the shortcuts", KeyCode::Z, Ctrl | Shift, 1290},
    };
    for (const Case& c : cases) {
        NearNeighbour e;
        ASSERT_EQ(e.p().doc.keys[KeyB].Left(), 1290);
        e.Release(KeyB, c.keyCode, c.shift);
        EXPECT_EQ(e.p().doc.keys[KeyB].Left(), c.left) << c.name;
        EXPECT_EQ(e.p().doc.KeyDesignRecords[KeyB].left, c.left) << c.name;
        EXPECT_TRUE(e.platform.dialogs.empty()) << c.name;
    }
}

TEST(KeyboardEditing, NothingChangesOutsideTheDesign) {
    enum Guard { Preview, LockedWindowSize, ModeChange };
    for (Guard guard : {Preview, LockedWindowSize, ModeChange}) {
        NearNeighbour e;
        frmDesigner& d = e.d();
        if (guard == Preview) e.p().main.chkShow[1].UserClick();
        std::optional<StateGuard> modeChange;
        if (guard == LockedWindowSize) d.State().LockWindowSize();
        if (guard == ModeChange) modeChange.emplace(d.State().BeginModeChange());
        const Rect before = RectOf(d.ctlcmdkeys[KeyB]);
        e.p().doc.Changed = false;
        const int beeps = e.platform.beeps;
        for (int keyCode : {KeyCode::Right, KeyCode::Down, KeyCode::Left, KeyCode::Up})
            for (int shift : {Ctrl, Shift, Alt, CtrlAlt}) e.Release(KeyB, keyCode, shift);
        e.Release(KeyB, KeyCode::Shift, 0);
        e.Release(KeyB, KeyCode::Space, 0);
        EXPECT_EQ(RectOf(d.ctlcmdkeys[KeyB]), before) << guard;
        EXPECT_FALSE(e.p().doc.Changed) << guard;
        EXPECT_FALSE(e.p().selection.SelectKeysMode) << guard;
        // A running mode change refuses every key with a beep; otherwise
        // the keys pass silently.
        EXPECT_EQ(e.platform.beeps - beeps, guard == ModeChange ? 18 : 0) << guard;
    }
}

TEST(KeyboardEditing, ZUndoesInTheDesignAndBeepsInAPreview) {
    for (bool onKey : {true, false}) {
        test::ThreeKeys e;
        frmDesigner& d = e.d();
        d.SetUndoLevels(1);  // the single level, which Ctrl+Z uses up
        auto releaseZ = [&](int shift) {
            if (onKey) {
                d.ctlcmdkeys_KeyUp(KeyA, KeyCode::Z, shift);
            } else {
                d.Form_KeyUp(KeyCode::Z, shift);
            }
        };
        const Rect before = RectOf(e.doc().keys[KeyA]);
        e.Press(KeyA);
        e.DropAt(KeyA, 4000, 2000);
        ASSERT_NE(RectOf(e.doc().keys[KeyA]), before);
        releaseZ(Ctrl | Shift);
        releaseZ(0);
        EXPECT_NE(RectOf(e.doc().keys[KeyA]), before) << "only Ctrl+Z undoes";
        releaseZ(Ctrl);
        EXPECT_EQ(RectOf(e.doc().keys[KeyA]), before);
        EXPECT_FALSE(d.mnuUndo.Enabled());
        EXPECT_EQ(e.platform.beeps, 0);

        e.Click(KeyB);  // something to undo again
        e.p().main.chkShow[1].UserClick();
        ASSERT_EQ(e.doc().DisplayMode, 1);
        const int beeps = e.platform.beeps;
        releaseZ(Ctrl);
        releaseZ(0);
        EXPECT_EQ(e.platform.beeps - beeps, 2) << (onKey ? "on a key" : "on the window");
        EXPECT_EQ(e.doc().DisplayMode, 1);
        EXPECT_TRUE(d.mnuUndo.Enabled());
    }
}

TEST(KeyboardEditing, AGroupFollowsItsTemplate) {
    test::ThreeKeys e;
    frmDesigner& d = e.d();
    e.p().main.Selection.UserClick();  // "Select Keys", template first
    for (KeyIndex k : {KeyA, KeyB, KeyC}) e.Click(k);
    ASSERT_EQ(e.doc().keys[KeyA].BackColor(), Colors::Template);
    const Rect a = RectOf(e.doc().keys[KeyA]), b = RectOf(e.doc().keys[KeyB]), c = RectOf(e.doc().keys[KeyC]);
    auto shifted = [](Rect r, float dx, float dy, float dw) {
        r.left += dx;
        r.top += dy;
        r.width += dw;
        return r;
    };

    // Ctrl+Down on the template moves all three.
    d.ctlcmdkeys_KeyUp(KeyA, KeyCode::Down, Ctrl);
    EXPECT_EQ(RectOf(e.doc().keys[KeyA]), shifted(a, 0, 15, 0));
    EXPECT_EQ(RectOf(e.doc().keys[KeyB]), shifted(b, 0, 15, 0));
    EXPECT_EQ(RectOf(e.doc().keys[KeyC]), shifted(c, 0, 15, 0));
    EXPECT_EQ(e.doc().KeyDesignRecords[KeyC].top, c.top + 15);

    // On a red key it moves that key alone.
    d.ctlcmdkeys_KeyUp(KeyB, KeyCode::Down, Ctrl);
    EXPECT_EQ(RectOf(e.doc().keys[KeyA]), shifted(a, 0, 15, 0));
    EXPECT_EQ(RectOf(e.doc().keys[KeyB]), shifted(b, 0, 30, 0));
    EXPECT_EQ(RectOf(e.doc().keys[KeyC]), shifted(c, 0, 15, 0));

    // Alt+Right on the template widens the whole group.
    d.ctlcmdkeys_KeyUp(KeyA, KeyCode::Right, Alt);
    EXPECT_EQ(RectOf(e.doc().keys[KeyA]), shifted(a, 0, 15, 15));
    EXPECT_EQ(RectOf(e.doc().keys[KeyB]), shifted(b, 0, 30, 15));
    EXPECT_EQ(RectOf(e.doc().keys[KeyC]), shifted(c, 0, 15, 15));
    EXPECT_EQ(e.doc().KeyDesignRecords[KeyB].width, b.width + 15);
}

// Resizing the template with the keyboard gives the group what the same
// edge dragged by the same amount with the mouse gives it: the follower's
// edge on the arrow's side moves, its other edges stay.
TEST(KeyboardEditing, AResizedTemplateResizesItsFollowersAsTheMouseDoes) {
    struct Point {
        float x, y;
    };
    struct Case {
        const char* name;
        int keyCode, shift;
        Rect follower;            // C afterwards; C starts at 2700, 300, 900, 420
        Point press, drag;        // the same edge with the mouse, within A
        bool atMinWidth = false;  // A starts at its smallest width
    } cases[] = {
        {"Alt+Left", KeyCode::Left, Alt, {2685, 300, 915, 420}, {20, 210}, {-15, 210}},
        {"Alt+Right", KeyCode::Right, Alt, {2700, 300, 915, 420}, {880, 210}, {915, 210}},
        {"Alt+Up", KeyCode::Up, Alt, {2700, 285, 900, 435}, {450, 20}, {450, -15}},
        {"Alt+Down", KeyCode::Down, Alt, {2700, 300, 900, 435}, {450, 400}, {450, 435}},
        {"Ctrl+Alt+Left", KeyCode::Left, CtrlAlt, {2715, 300, 885, 420}, {20, 210}, {15, 210}},
        {"Ctrl+Alt+Right", KeyCode::Right, CtrlAlt, {2700, 300, 885, 420}, {880, 210}, {885, 210}},
        {"Ctrl+Alt+Up", KeyCode::Up, CtrlAlt, {2700, 315, 900, 405}, {450, 20}, {450, 15}},
        {"Ctrl+Alt+Down", KeyCode::Down, CtrlAlt, {2700, 300, 900, 405}, {450, 400}, {450, 405}},
        {"Ctrl+Shift+Left", KeyCode::Left, Ctrl | Shift, {2715, 300, 885, 420}, {20, 210}, {15, 210}},
        // The template cannot shrink: it moves a pixel, the follower stays.
        {"Ctrl+Alt+Left, smallest width", KeyCode::Left, CtrlAlt, {2700, 300, 900, 420}, {20, 210}, {15, 210}, true},
    };
    for (const Case& c : cases) {
        Rect byKeyboard[2], byMouse[2];
        for (bool mouse : {false, true}) {
            test::ThreeKeys e;
            frmDesigner& d = e.d();
            if (c.atMinWidth) e.Place(KeyA, 300, 300, SnapX(d.GetKeyMinWidth(KeyA)), 420);
            e.p().main.Selection.UserClick();  // "Select Keys", template first
            for (KeyIndex k : {KeyA, KeyC}) e.Click(k);
            ASSERT_EQ(e.doc().keys[KeyA].BackColor(), Colors::Template) << c.name;
            if (mouse) {
                d.ctlcmdkeys_MouseDown(KeyA, MouseButton::Left, 0, c.press.x, c.press.y);
                d.ctlcmdkeys_MouseMove(KeyA, MouseButton::Left, 0, c.drag.x, c.drag.y);
                d.ctlcmdkeys_MouseUp(KeyA, MouseButton::Left, 0, c.drag.x, c.drag.y);
            } else {
                d.ctlcmdkeys_KeyUp(KeyA, c.keyCode, c.shift);
            }
            Rect* result = mouse ? byMouse : byKeyboard;
            result[0] = RectOf(e.doc().keys[KeyA]);
            result[1] = RectOf(e.doc().keys[KeyC]);
            EXPECT_EQ(static_cast<const KeyGeometry&>(e.doc().KeyDesignRecords[KeyC]), result[1]) << c.name;
            EXPECT_EQ(RectOf(e.doc().keys[KeyB]), (Rect{1500, 300, 900, 420})) << c.name;
        }
        EXPECT_EQ(byKeyboard[1], c.follower) << c.name;
        EXPECT_EQ(byMouse[1], c.follower) << c.name;
        // At its smallest size the keys differ: the mouse cannot move the
        // edge inward at all.
        if (!c.atMinWidth) {
            EXPECT_EQ(byKeyboard[0], byMouse[0]) << c.name;
        }
    }
}

TEST(KeyboardEditing, SpaceBarSelects) {
    test::ThreeKeys e;
    frmDesigner& d = e.d();
    GroupSelection& sel = e.p().selection;
    auto space = [&](KeyIndex k) { d.ctlcmdkeys_KeyUp(k, KeyCode::Space, 0); };
    const Color plain = e.doc().keys[KeyA].BackColor();
    // The keys placed are where the test starts from.
    d.ClearHistory();

    // With no mode on, Space starts Select Keys with the key as template.
    space(KeyA);
    EXPECT_EQ(e.p().main.Selection.Value(), 1);
    EXPECT_TRUE(sel.SelectKeysMode);
    EXPECT_EQ(sel.SelectedKeys, (std::vector<KeyIndex>{KeyA}));
    EXPECT_EQ(e.doc().keys[KeyA].BackColor(), Colors::Template);
    // Unselected keys join, red; a red key leaves.
    space(KeyB);
    space(KeyC);
    EXPECT_EQ(sel.SelectedKeys, (std::vector<KeyIndex>{KeyA, KeyB, KeyC}));
    EXPECT_EQ(e.doc().keys[KeyC].BackColor(), Colors::Selected);
    space(KeyB);
    EXPECT_EQ(sel.SelectedKeys, (std::vector<KeyIndex>{KeyA, KeyC}));
    EXPECT_EQ(e.doc().keys[KeyB].BackColor(), plain);
    // None of them changed the layout: Ctrl+Z takes none of them back.
    d.ctlcmdkeys_KeyUp(KeyA, KeyCode::Z, ShiftState::Ctrl);
    EXPECT_EQ(sel.SelectedKeys, (std::vector<KeyIndex>{KeyA, KeyC}));
    EXPECT_EQ(e.doc().keys[KeyB].BackColor(), plain);
    // The template ends the mode and clears every mark.
    space(KeyA);
    EXPECT_EQ(e.p().main.Selection.Value(), 0);
    EXPECT_FALSE(sel.SelectKeysMode);
    EXPECT_TRUE(sel.SelectedKeys.empty());
    for (KeyIndex k : {KeyA, KeyB, KeyC}) EXPECT_EQ(e.doc().keys[k].BackColor(), plain) << k;

    // In Select All mode Space ends that mode.
    e.p().main.SelectionAll.UserClick();
    ASSERT_TRUE(sel.SelectAllMode);
    space(KeyB);
    EXPECT_EQ(e.p().main.SelectionAll.Value(), 0);
    EXPECT_FALSE(sel.SelectAllMode);
    EXPECT_FALSE(sel.SelectKeysMode);
    for (KeyIndex k : {KeyA, KeyB, KeyC}) EXPECT_EQ(e.doc().keys[k].BackColor(), plain) << k;
    // Space never moves a key.
    EXPECT_EQ(e.doc().keys[KeyB].Left(), 1500);
}

TEST(KeyboardEditing, FileShortcutsOnAKeyAndOnTheEmptyWindow) {
    for (bool onKey : {true, false}) {
        test::ThreeKeys e;
        frmDesigner& d = e.d();
        const std::string where = onKey ? "on a key" : "on the window";
        auto release = [&](int keyCode, int shift) {
            if (onKey) {
                d.ctlcmdkeys_KeyUp(KeyC, keyCode, shift);
            } else {
                d.Form_KeyUp(keyCode, shift);
            }
        };
        // Other modifiers with the letters do nothing.
        for (int keyCode : {KeyCode::S, KeyCode::N, KeyCode::O})
            for (int shift : {0, Ctrl | Shift, Ctrl | Alt, Alt}) release(keyCode, shift);
        EXPECT_TRUE(e.platform.dialogs.empty()) << where;
        EXPECT_TRUE(e.doc().keys[KeyA].Visible()) << where;

        // Ctrl+S saves, in a preview too.
        e.p().main.chkShow[1].UserClick();
        e.platform.dialogAnswers.push_back("/layouts/keys.cfg");
        release(KeyCode::S, Ctrl);
        EXPECT_EQ(e.platform.files.count("/layouts/keys.cfg"), 1u) << where;
        EXPECT_EQ(e.doc().FileName, "/layouts/keys.cfg") << where;
        EXPECT_FALSE(e.doc().Changed) << where;
        e.p().main.chkShow[0].UserClick();

        // Ctrl+N empties the layout; Ctrl+O reads the file back.
        release(KeyCode::N, Ctrl);
        EXPECT_FALSE(e.doc().keys[KeyA].Visible()) << where;
        EXPECT_EQ(e.doc().FileName, "") << where;
        e.platform.dialogAnswers.push_back("/layouts/keys.cfg");
        release(KeyCode::O, Ctrl);
        EXPECT_TRUE(e.doc().keys[KeyA].Visible()) << where;
        EXPECT_EQ(e.doc().FileName, "/layouts/keys.cfg") << where;
        EXPECT_EQ(e.platform.dialogs.size(), 2u) << where;
        EXPECT_EQ(e.platform.beeps, 0) << where;
    }
}

TEST(KeyboardEditing, AnyKeyEndsTheManualSizingWaitAndDoesNothingElse) {
    struct Case {
        bool onKey;
        int keyCode, shift;
    } cases[] = {
        {true, KeyCode::Right, Ctrl}, {true, KeyCode::S, Ctrl},  {true, KeyCode::Space, 0},
        {true, KeyCode::Shift, 0},    {false, KeyCode::S, Ctrl}, {false, KeyCode::Z, Ctrl},
    };
    for (const Case& c : cases) {
        test::ThreeKeys e;
        frmDesigner& d = e.d();
        e.Click(KeyA);  // something to undo
        const Rect before = RectOf(e.doc().keys[KeyA]);
        // The sizing commands set it while they wait for a key.
        const StateGuard sizing = d.State().BeginSizing();
        auto press = [&] {
            c.onKey ? d.ctlcmdkeys_KeyDown(KeyA, c.keyCode, c.shift) : d.Form_KeyDown(c.keyCode, c.shift);
        };
        auto release = [&] {
            c.onKey ? d.ctlcmdkeys_KeyUp(KeyA, c.keyCode, c.shift) : d.Form_KeyUp(c.keyCode, c.shift);
        };
        // The release of a key pressed elsewhere (the Enter that answered
        // the command's message) does not end the wait.
        release();
        EXPECT_TRUE(d.State().SizingInProgress()) << c.keyCode;
        press();
        release();
        EXPECT_FALSE(d.State().SizingInProgress()) << c.keyCode;
        EXPECT_EQ(RectOf(e.doc().keys[KeyA]), before) << c.keyCode;
        EXPECT_TRUE(d.mnuUndo.Enabled()) << c.keyCode;
        EXPECT_FALSE(e.p().selection.SelectKeysMode) << c.keyCode;
        EXPECT_TRUE(e.platform.dialogs.empty()) << c.keyCode;
        EXPECT_EQ(e.platform.beeps, 0) << c.keyCode;
    }
    // While a mode change runs, a key on the window clears the wait too,
    // without a beep.
    test::ThreeKeys e;
    const StateGuard modeChange = e.d().State().BeginModeChange();
    const StateGuard sizing = e.d().State().BeginSizing();
    e.d().Form_KeyDown(KeyCode::S, Ctrl);
    e.d().Form_KeyUp(KeyCode::S, Ctrl);
    EXPECT_FALSE(e.d().State().SizingInProgress());
    EXPECT_TRUE(e.platform.dialogs.empty());
    EXPECT_EQ(e.platform.beeps, 0);
}

}  // namespace
}  // namespace tpb
