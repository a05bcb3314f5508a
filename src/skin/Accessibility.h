// What assistive technology (a screen reader, switch access) learns about the
// designer's own widgets, which the toolkit cannot describe by itself: the
// keys of the layout window are push buttons named by what they show, with
// their mark and their place in the description; the keys' check boxes are
// named by their keys even when they show a picture; the layout surface, the
// rubber band and the main window's pages have names.
//
// The texts are made when a screen reader asks for them, from the controls
// and the messages file as they are then: the messages file is read after
// the windows are built, and a key's caption, picture, colour and place
// change all the time. A key's view tells the screen reader when they
// change. When the key that has the focus moves, changes size or is
// selected, the screen reader is also told what to say: the toolkit's own
// events for a changed name or description carry the object instead of the
// text, and a screen reader that speaks what such an event carries speaks
// nothing; a notification is read out as it shows.
#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
#include <unordered_map>

#include "platform/controls/Control.h"

class QTabBar;
class QWidget;

namespace tpb {
class CheckBox;
class CommandButton;
class MessageTable;
}  // namespace tpb

namespace tpb::qt {

class Accessibility {
public:
    // What a widget is, and the texts it gives; an empty function leaves
    // that text to the toolkit.
    struct Description {
        QAccessible::Role role = QAccessible::Client;
        std::function<QString()> name;
        std::function<QString()> description;
        std::function<bool()> selected;
        // What to say when the widget, having the focus, changed: its place
        // or size (Aspect::Geometry), its mark (Aspect::BackColor).
        std::function<QString(Aspect)> announcement;
    };

    // Answers for the widgets given to it from now on, until it goes.
    explicit Accessibility(const MessageTable& messages);
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // A key of the layout window, on the layout surface.
    void AddLayoutKey(QWidget* widget, const CommandButton& key, int index);
    // The check box of a key on the main window.
    void AddKeyCheckBox(QWidget* widget, const CheckBox& box, int index);
    // The layout surface and the rubber band on it.
    void AddLayoutSurface(QWidget* surface);
    void AddSelectBox(QWidget* selectBox);
    // A top-level window: a frame (the main and the layout window) or a
    // dialog, named by its caption.
    void AddWindow(QWidget* window, QAccessible::Role role);
    // A page of the main window, named as its tab.
    void AddPage(QWidget* page, const QTabBar* tabs, int tab);
    // A widget that shows no text of its own, named by the caption of the
    // control beside it (a frame by the label that heads it, a picture by
    // what it pictures).
    void AddNamedAs(QWidget* widget, QAccessible::Role role, const Control& captioned);
    // The same for a widget whose toolkit description reads only its own
    // accessible name (a list): the name is taken whenever it shows.
    static void NameWhenShownAs(QWidget* widget, const Control& captioned);
    // Any other widget that shows no text of its own.
    void Add(QWidget* widget, Description description);

    // A key of the layout window changed what a screen reader reads of it:
    // its caption or picture (its name), its colour (its mark) or its place.
    static void KeyChanged(QWidget* widget, Aspect aspect);

    // Has a screen reader say text now, as a notification shown beside
    // widget.
    static void Announce(QWidget* widget, const QString& text);

private:
    // Says what changed on a focused widget once its changes of one step
    // are all made: a move sets the left and then the top.
    static void AnnounceSoon(QWidget* widget, Aspect aspect);

    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    const MessageTable& messages_;
    std::unordered_map<const QObject*, Description> widgets_;
    // The one that answers the toolkit's questions; Qt takes a plain
    // function as a factory.
    static Accessibility* current_;
};

}  // namespace tpb::qt
