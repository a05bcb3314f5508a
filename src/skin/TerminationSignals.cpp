#include "skin/TerminationSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace tpb::qt {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

int wakeFds[2] = {-1, -1};
// Whether an event loop has run since the handlers were installed. Until
// then nothing would read the wake-up (start-up may wait on a file that
// never comes), so a signal ends the program at once, as it would without
// a handler.
volatile std::sig_atomic_t loopRan = 0;

extern "C" void WakeOnSignal(int signal) {
    if (loopRan == 0) {
        // Delivered again as this handler returns, with the system's action.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    const char byte = 1;
    // Nothing else is safe here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &byte, 1);
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) return;
    notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
    QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(wakeFds[1], buffer, sizeof buffer) > 0) {
        }
        if (onSignal_) onSignal_();
    });
    loopRan = 0;
    QTimer::singleShot(0, this, [] { loopRan = 1; });
    for (int signal : EndingSignals) SetHandler(signal, WakeOnSignal);
}

TerminationSignals::~TerminationSignals() {
    for (int signal : EndingSignals) SetHandler(signal, SIG_DFL);
    delete notifier_;
    for (int& fd : wakeFds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

namespace {

QtMessageHandler previousHandler = nullptr;
std::function<void()>* lossHook = nullptr;
bool lossHandled = false;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    PassOn(type, context, message);
    if (lossHandled || lossHook == nullptr || !*lossHook || !DisplayLossWatch::SaysDisplayLost(message)) return;
    // Only the main thread may touch the program; Qt reports the loss there.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) return;
    lossHandled = true;
    (*lossHook)();
}

}  // namespace

DisplayLossWatch::DisplayLossWatch() {
    lossHook = new std::function<void()>();
    lossHandled = false;
    previousHandler = qInstallMessageHandler(OnQtMessage);
}

DisplayLossWatch::~DisplayLossWatch() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    delete lossHook;
    lossHook = nullptr;
}

void DisplayLossWatch::SetHook(std::function<void()> onLoss) {
    if (lossHook != nullptr) *lossHook = std::move(onLoss);
}

bool DisplayLossWatch::SaysDisplayLost(const QString& message) {
    // The words of Qt's X11 and Wayland platforms when their server is gone.
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}

}  // namespace tpb::qt
