// Dragging keys, the group tools, Select All, Undo and Redo, and the key
// check boxes, driven with mouse and key events on the real widgets.
#include <QApplication>
#include <QRubberBand>
#include <algorithm>
#include <string>
#include <vector>

#include "app/Program.h"
#include "interactions/Interactions.h"

namespace tpb::bench {

int GroupSize(const Session& s) { return std::min(40, s.keys); }

namespace {

// The keys' places on the layout window, in pixels, as a user sees them.
std::vector<QPoint> Places(Session& s, const std::vector<KeyIndex>& keys) {
    std::vector<QPoint> at;
    for (KeyIndex k : keys) at.push_back(s.KeyWidget(k)->pos());
    return at;
}

// A key pressed on its middle, dragged and let go: per mouse move the drag
// outline follows the pointer, and per release the key (with the keys that
// follow it) moves where it was dropped, two pixels down and back again:
// the group has room below it, whereas its rows may fill the width.
void DragAndDrop(Session& s, KeyIndex grabbed, const std::string& what, const std::vector<KeyIndex>& moving) {
    QWidget* key = s.KeyWidget(grabbed);
    const QPoint grip = key->rect().center();
    Series& moves = s.NewSeries(what + ": mouse move");
    Press(key, grip);
    Settle(s.paints);
    // Each key that was dragged has an outline of its own; this drag's shows.
    QRubberBand* outline = nullptr;
    for (QRubberBand* band : s.skin.Surface()->findChildren<QRubberBand*>()) {
        if (band->isVisible()) outline = band;
    }
    if (!s.program.designer.State().DragInProgress() || outline == nullptr || !outline->isVisible()) {
        Fail(moves, "the press started no drag");
    }
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        // Every move goes somewhere else than the one before.
        const int sign = i % 2 == 0 ? 1 : -1;
        const QPoint offset(sign * (4 + i % 9), sign * (3 + i % 5));
        s.Event(moves, i < s.warmUps, true, [&] { MoveHeld(key, grip + offset); });
        if (outline->geometry().topLeft() != key->pos() + offset) Fail(moves, "the outline did not follow");
    }
    Release(key, grip);
    Settle(s.paints);

    Series& drops = s.NewSeries(what + ": drop");
    // An even number of drops leaves the keys where they were.
    const int count = s.warmUps + s.events + (s.warmUps + s.events) % 2;
    for (int i = 0; i < count; ++i) {
        const QPoint step(0, i % 2 == 0 ? 2 : -2);
        Press(key, grip);
        MoveHeld(key, grip + step);
        Settle(s.paints);
        const std::vector<QPoint> before = Places(s, moving);
        s.Event(drops, i < s.warmUps || i >= s.warmUps + s.events, true, [&] { Release(key, grip + step); });
        const std::vector<QPoint> after = Places(s, moving);
        for (std::size_t j = 0; j < moving.size(); ++j) {
            if (after[j] != before[j] + step) {
                Fail(drops, "key " + std::to_string(moving[j]) + " went from " + std::to_string(before[j].x()) + "," +
                                std::to_string(before[j].y()) + " to " + std::to_string(after[j].x()) + "," +
                                std::to_string(after[j].y()) + ", not by the step");
            }
        }
    }
}

// "Select Keys", then a click on each key of the group, the first one the
// template.
std::vector<KeyIndex> SelectGroup(Session& s) {
    s.ShowPage(Pages::Select);
    frmSelectKeys& main = s.program.main;
    // A fresh selection: Select Keys off, if it was on, and on again.
    if (main.Selection.Checked()) Click(s.Widget(main.Selection));
    Click(s.Widget(main.Selection));
    std::vector<KeyIndex> group = s.VisibleKeys();
    group.resize(static_cast<std::size_t>(GroupSize(s)));
    for (KeyIndex k : group) {
        Click(s.KeyWidget(k));
        Settle(s.paints);
    }
    const GroupSelection& selection = s.program.selection;
    if (!selection.SelectKeysMode || selection.SelectedKeys != group) {
        throw std::runtime_error("the group was not selected");
    }
    return group;
}

struct Tool {
    const char* name;
    CommandButton& button;
};

}  // namespace

void DragOneKey(Session& s) {
    const KeyIndex key = s.VisibleKeys()[static_cast<std::size_t>(s.keys / 2)];
    DragAndDrop(s, key, "Drag 1 key", {key});
}

void DragGroup(Session& s) {
    // A layout just opened fills its window; the user makes the window
    // larger first, to have room to move the group about.
    QWidget* layout = s.skin.DesignerWindow();
    layout->resize(layout->size() + QSize(40, 40));
    Settle(s.paints);
    const std::vector<KeyIndex> group = SelectGroup(s);
    DragAndDrop(s, group.front(), "Drag the group by its template", group);
}

void GroupTools(Session& s) {
    SelectGroup(s);
    frmSelectKeys& m = s.program.main;
    const Tool tools[] = {
        {"Align Left", m.Align[Edge::Left]},
        {"Align Right", m.Align[Edge::Right]},
        {"Align Top", m.Align[Edge::Top]},
        {"Align Bottom", m.Align[Edge::Bottom]},
        {"Adjust Height", m.Adjust[0]},
        {"Adjust Width", m.Adjust[1]},
        {"Adjust Both", m.Adjust[2]},
        {"Compress Spacing Left", m.SpaceAlign[Edge::Left]},
        {"Compress Spacing Right", m.SpaceAlign[Edge::Right]},
        {"Compress Spacing Top", m.SpaceAlign[Edge::Top]},
        {"Compress Spacing Bottom", m.SpaceAlign[Edge::Bottom]},
        {"Expand Keys Left", m.SpaceFill[Edge::Left]},
        {"Expand Keys Right", m.SpaceFill[Edge::Right]},
        {"Expand Keys Top", m.SpaceFill[Edge::Top]},
        {"Expand Keys Bottom", m.SpaceFill[Edge::Bottom]},
    };
    // Every click has the same work to do: the layout is put back between
    // clicks, outside the timing.
    const std::vector<KeyGeometry> arranged = s.Geometry();
    for (const Tool& tool : tools) {
        Series& series = s.NewSeries(std::string(tool.name) + " on the group");
        QWidget* button = s.Widget(tool.button);
        for (int i = 0; i < s.warmUps + s.events; ++i) {
            s.Event(series, i < s.warmUps, true, [&] { Click(button); });
            if (s.Geometry() == arranged) Fail(series, "the tool changed nothing");
            s.PutBack(arranged);
        }
    }
}

void SelectAll(Session& s) {
    s.ShowPage(Pages::Select);
    Series& series = s.NewSeries("Select All, on and off");
    QWidget* toggle = s.Widget(s.program.main.SelectionAll);
    const std::vector<KeyIndex> shown = s.VisibleKeys();
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        const bool on = !s.program.selection.SelectAllMode;
        s.Event(series, i < s.warmUps, true, [&] { Click(toggle); });
        const std::size_t marked = on ? shown.size() : 0;
        if (s.program.selection.SelectAllMode != on || s.program.selection.SelectedKeys.size() != marked) {
            Fail(series, on ? "not every key was selected" : "the selection did not end");
        }
    }
}

void UndoRedoAllKeys(Session& s) {
    // Select All, and a key dragged two pixels right: every key moves.
    s.ShowPage(Pages::Select);
    if (!s.program.selection.SelectAllMode) Click(s.Widget(s.program.main.SelectionAll));
    const std::vector<KeyIndex> shown = s.VisibleKeys();
    const std::vector<QPoint> before = Places(s, shown);
    QWidget* key = s.KeyWidget(shown.front());
    const QPoint grip = key->rect().center();
    Press(key, grip);
    MoveHeld(key, grip + QPoint(2, 0));
    Release(key, grip + QPoint(2, 0));
    Settle(s.paints);
    const std::vector<QPoint> after = Places(s, shown);
    Series& undo = s.NewSeries("Undo, change of all keys (Ctrl+Z)");
    Series& redo = s.NewSeries("Redo, change of all keys (Ctrl+Y)");
    for (std::size_t j = 0; j < shown.size(); ++j) {
        if (after[j] != before[j] + QPoint(2, 0)) Fail(undo, "the drag did not move every key");
    }
    QWidget* layout = s.skin.DesignerWindow();
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        s.Event(undo, i < s.warmUps, true, [&] { Chord(layout, Qt::Key_Z, Qt::ControlModifier); });
        if (Places(s, shown) != before) Fail(undo, "undo did not put the keys back");
        s.Event(redo, i < s.warmUps, true, [&] { Chord(layout, Qt::Key_Y, Qt::ControlModifier); });
        if (Places(s, shown) != after) Fail(redo, "redo did not move the keys again");
    }
    Click(s.Widget(s.program.main.SelectionAll));
    Settle(s.paints);
}

void KeyCheckBox(Session& s) {
    // The key of the last check box on the layout.
    KeyIndex key = -1;
    for (KeyIndex k : s.VisibleKeys()) key = KeyCatalogue::HasCheckBox(k) ? k : key;
    QWidget* box = s.skin.CheckBoxWidget(key);
    for (int page = 1; page <= PageCount; ++page) {
        if (s.skin.PageWidget(page - 1)->isAncestorOf(box)) s.ShowPage(page);
    }
    Series& series = s.NewSeries("Key check box, off and on");
    const LayoutKey& shown = s.program.doc.keys[static_cast<std::size_t>(key)];
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        const bool on = !shown.Visible();
        s.Event(series, i < s.warmUps, true, [&] { Click(box); });
        if (shown.Visible() != on || s.skin.KeyWidget(key)->isVisible() != on) {
            Fail(series, on ? "the key did not come back" : "the key did not leave the layout");
        }
    }
}

}  // namespace tpb::bench
