// A key held down acts once, when it is let go. The program's key handlers
// act on releases and skip the events flagged as auto-repeat; this filter
// makes the flag true to what the keyboard did.
//
// While a key is held, an X server repeats it with a release and a press at
// the same time stamp, and the toolkit flags such a pair as auto-repeat only
// when it happens to see the press already queued behind the release: most
// pairs arrive unflagged, and each would act as if the key had been let go.
// So the filter asks the X server to repeat with presses alone (XKB's
// detectable auto-repeat), and it tracks which keys are physically down:
//   - a press of a key that is already down is a repeat;
//   - where the server cannot repeat with presses alone, a release waits a
//     moment, and a press of the same key at the same time stamp makes it a
//     repeat rather than a release.
// A repeat goes on as a press flagged as auto-repeat, so that text fields
// still repeat a held key and the program's handlers skip it.
//
// The filter watches the key events where they enter the program, at the
// top-level windows, once for each event; events sent to a widget directly
// (as tests do) pass untouched and keep the flag they were made with.
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <set>

namespace tpb::qt {

class HeldKeys : public QObject {
public:
    // Installs itself on the application; on an X display it asks the
    // server to repeat with presses alone. On Wayland repeats come flagged.
    explicit HeldKeys(QObject* parent = nullptr);
    ~HeldKeys() override;
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One key event as it arrived, to pass on later or as a repeat.
    struct HeldEvent {
        QPointer<QWindow> window;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode, virtualKey, nativeModifiers;
        QString text;
        quint16 count;
        quint64 timestamp;
    };

    static HeldEvent Copy(QWindow* window, const QKeyEvent& event);
    bool OnPress(QWindow* window, const QKeyEvent& event);
    bool OnRelease(QWindow* window, const QKeyEvent& event);
    // Passes on the release that waits, if any: no press followed it.
    void PassWaitingRelease();
    void Send(const HeldEvent& event, bool autoRepeat);

    bool pressesAlone_ = false;
    // The keys down, by scan code (by key code for events without one).
    std::set<quint64> down_;
    std::optional<HeldEvent> waitingRelease_;
    // Ends the wait of the release that waits now: one timer, restarted
    // for each release, so an earlier release's wait never cuts a later
    // one short.
    QTimer releaseWait_;
};

// Asks the X server to repeat held keys with presses alone, without a
// release before each; true when it agreed. False on other platforms.
bool AskForRepeatByPressesAlone();

}  // namespace tpb::qt
