// Endings that come from outside the program. SIGTERM, SIGINT and SIGHUP (a
// closed terminal, a logout) become events of the event loop: a signal
// handler may do next to nothing, so it only wakes the loop, which then ends
// the program the orderly way. Before any event loop has run, a signal
// ends the program at once: start-up may be waiting on something that never
// comes, and nothing of the user's is open yet but files on disk. A lost display cannot wait for the loop: Qt
// reports it and ends the process at once, so the program acts inside that
// report.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tpb::qt {

class TerminationSignals : public QObject {
public:
    // Installs the handlers; `onSignal` runs on the event loop after each
    // signal. One object at a time.
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

// The connection to the display server broke (the X server or the Wayland
// compositor went away). Qt says so in a warning and then ends the process
// from inside its event processing; the event loop never runs again and
// nothing can be shown. Installed before QApplication is made, the watch
// passes every Qt message on as before and, on that warning, runs the hook
// set by SetHook once, on the main thread, before the process ends.
class DisplayLossWatch {
public:
    DisplayLossWatch();
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    void SetHook(std::function<void()> onLoss);
    // Whether a Qt message says that the display connection broke.
    static bool SaysDisplayLost(const QString& message);
};

}  // namespace tpb::qt
