// The real designer, its windows on the screen, with a layout of a chosen
// number of keys; and the user's hands: mouse and key events sent to its
// widgets as the window system delivers them.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "gui/GuiFixture.h"
#include "interactions/Meter.h"
#include "model/KeyGeometry.h"

namespace tpb::bench {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);
// The left button pressed, moved while held, and let go, at `at` in the
// widget's own pixels.
void Press(QWidget* widget, QPoint at);
void MoveHeld(QWidget* widget, QPoint at);
void Release(QWidget* widget, QPoint at);
// A left click on the widget's middle.
void Click(QWidget* widget);
// A key pressed and let go with the modifiers held.
void Chord(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

class Session {
public:
    // `events` timed events for each interaction, after `warmUps` untimed
    // ones; files are written in `folder`.
    Session(int keys, std::string folder, int events, int warmUps);

    test::Gui gui;
    Program& program;
    qt::QtSkin& skin;
    PaintCounter paints;
    Meter meter;
    const int keys;
    const std::string folder;
    const int events;
    const int warmUps;
    // A deque: the series already handed out stay where they are.
    std::deque<Series> results;

    Series& NewSeries(const std::string& name);
    // Times one event of `series`, or runs it untimed while `warm` says so.
    // An event that must paint and paints nothing ends the run.
    void Event(Series& series, bool warm, bool mustPaint, const std::function<void()>& send);
    // Clicks the tab of a page of the main window, as a user does before
    // using what is on it.
    void ShowPage(int page);
    // The widget that shows a control; the run ends when there is none.
    QWidget* Widget(const Control& control);
    QWidget* KeyWidget(KeyIndex key);
    std::vector<KeyIndex> VisibleKeys() const;
    // Every key's rectangle, in slot order.
    std::vector<KeyGeometry> Geometry() const;
    // Puts every key back at the rectangles given, outside any timing.
    void PutBack(const std::vector<KeyGeometry>& geometry);
    // Whether a dialog may show: one that shows unasked ends the run, as it
    // would wait for an answer that never comes. Returns the old setting.
    bool ExpectDialogs(bool expected);

private:
    QTimer watchdog_;
    bool dialogsExpected_ = false;
};

}  // namespace tpb::bench
