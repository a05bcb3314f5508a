// SIGTERM and SIGINT as events of the event loop: a signal handler may do
// next to nothing, so it only wakes the loop, which then ends the program the
// orderly way.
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

}  // namespace tpb::qt
