/*
 * Builds the benchmark session around the real designer and sends it synthetic mouse and key
 * input. The constructor starts the GUI fixture, checks and arranges the chosen number of keys,
 * and starts a watchdog that polls every 50 ms for an unexpected modal dialog. Input helpers
 * dispatch Qt events synchronously to a widget. Event routes each interaction through the Meter.
 * ShowPage and PutBack act outside timing and then call Settle, so the next timed event starts
 * from an idle program.
 */
#include "interactions/Session.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabBar>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "support/BenchLayout.h"

namespace tpb::bench {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // The global position is mapped from the widget-local point, so handlers that read either
    // coordinate see the same spot.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Press(QWidget* widget, QPoint at) {
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

// A drag step reports no changing button but the left button as held.
void MoveHeld(QWidget* widget, QPoint at) { SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }

void Release(QWidget* widget, QPoint at) {
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Click(QWidget* widget) {
    const QPoint middle = widget->rect().center();
    Press(widget, middle);
    Release(widget, middle);
}

void Chord(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// program and skin bind to members of gui, which works only because gui is declared before them.
Session::Session(int keyCount, std::string files, int timed, int untimed)
    : program(gui.program),
      skin(gui.skin),
      meter(paints),
      keys(keyCount),
      folder(std::move(files)),
      events(timed),
      warmUps(untimed) {
    if (!gui.started) throw std::runtime_error("the designer did not start");
    CheckFirstKeys(program, keys);
    ArrangeInRows(program);
    // For example, 30 requested keys must leave exactly 30 visible slots after ArrangeInRows.
    if (VisibleKeys().size() != static_cast<std::size_t>(keys)) {
        throw std::runtime_error("the layout has " + std::to_string(VisibleKeys().size()) + " keys, not " +
                                 std::to_string(keys));
    }
    program.doc.Changed = false;
    watchdog_.setInterval(50);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // While dialogs are expected, any modal is left alone; otherwise the message box text, or
        // the window title, is printed and the process exits with status 1.
        if (modal == nullptr || dialogsExpected_) return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        const QString text = box != nullptr ? box->text() : modal->windowTitle();
        std::fprintf(stderr, "tpb_interaction_bench: %d keys: a dialog showed: %s\n", keys, qPrintable(text));
        std::exit(1);
    });
    watchdog_.start();
    Settle(paints);
}

// Returns the previous flag so callers can restore it after a dialog-raising command.
bool Session::ExpectDialogs(bool expected) { return std::exchange(dialogsExpected_, expected); }

Series& Session::NewSeries(const std::string& name) {
    results.push_back(Series{name, keys, {}, {}, 0});
    return results.back();
}

void Session::Event(Series& series, bool warm, bool mustPaint, const std::function<void()>& send) {
    // A warm-up passes a null series, so Meter records no times but still returns the paint count.
    const long painted = meter.Time(warm ? nullptr : &series, send);
    if (mustPaint && painted == 0) Fail(series, "an event painted nothing");
}

void Session::ShowPage(int page) {
    QTabBar* tabs = skin.TabBar();
    // Pages are one-based and tab indices zero-based: page 1 is tab 0.
    const QPoint at = tabs->tabRect(page - 1).center();
    Press(tabs, at);
    Release(tabs, at);
    Settle(paints);
    if (program.main.CurrentPage != page) {
        throw std::runtime_error("page " + std::to_string(page) + " did not show");
    }
}

QWidget* Session::Widget(const Control& control) {
    QWidget* widget = skin.WidgetOf(control);
    if (widget == nullptr) throw std::runtime_error("no widget shows " + control.Name());
    return widget;
}

QWidget* Session::KeyWidget(KeyIndex key) {
    QWidget* widget = skin.KeyWidget(key);
    if (widget == nullptr || !widget->isVisible()) {
        throw std::runtime_error("key " + std::to_string(key) + " is not on the layout window");
    }
    return widget;
}

std::vector<KeyIndex> Session::VisibleKeys() const {
    std::vector<KeyIndex> shown;
    // Scans every slot up to KeyCount, not just the first keys.
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (program.doc.keys[static_cast<std::size_t>(k)].Visible()) shown.push_back(k);
    }
    return shown;
}

std::vector<KeyGeometry> Session::Geometry() const {
    std::vector<KeyGeometry> all;
    for (const LayoutKey& key : program.doc.keys) all.push_back(KeyGeometry::Of(key));
    return all;
}

void Session::PutBack(const std::vector<KeyGeometry>& geometry) {
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        LayoutKey& key = program.doc.keys[static_cast<std::size_t>(k)];
        // Hidden keys are skipped; geometry must hold KeyCount entries in slot order, as Geometry
        // returns.
        if (!key.Visible()) continue;
        geometry[static_cast<std::size_t>(k)].ApplyTo(key);
        program.designer.RecordKeyDesign(k);
    }
    Settle(paints);
}

}  // namespace tpb::bench
