/*
 * Turns SIGTERM and SIGINT into a call on the Qt event loop through a socket pair. The handler
 * writes one byte into one end. A notifier on the other end drains it and runs onSignal. The
 * destructor restores the default handlers and closes both ends.
 */
#include "platform/qt/TerminationSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tpb::qt {

namespace {

// File scope, so the signal handler can reach it; hence one object at a time.
int wakeFds[2] = {-1, -1};

extern "C" void WakeOnSignal(int) {
    const char byte = 1;
    // Nothing else is safe here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &byte, 1);
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls the signal interrupted resume.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    // When the pair cannot be made, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) return;
    notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
    QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Reads until empty, so several signals that came together make one call.
        while (::read(wakeFds[1], buffer, sizeof buffer) > 0) {
        }
        if (onSignal_) onSignal_();
    });
    SetHandler(SIGTERM, WakeOnSignal);
    SetHandler(SIGINT, WakeOnSignal);
}

TerminationSignals::~TerminationSignals() {
    // Defaults come back before the ends close, so no handler writes to a closed descriptor.
    SetHandler(SIGTERM, SIG_DFL);
    SetHandler(SIGINT, SIG_DFL);
    delete notifier_;
    for (int& fd : wakeFds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace tpb::qt
