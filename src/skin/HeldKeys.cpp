#include "skin/HeldKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace tpb::qt {

namespace {

// A physical key: its scan code, or its key code for an event that has no
// scan code (made by a program rather than a keyboard).
quint64 KeyOf(quint32 scanCode, int key) {
    return scanCode != 0 ? scanCode : (quint64{1} << 32) | static_cast<quint32>(key);
}

// How long a release waits for the press of a repeat. The server sends the
// two at once, but the press does not always come in the same read of the
// connection as the release: it comes a moment later, well within this.
constexpr int RepeatPressWaitMs = 30;

}  // namespace

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
    // On Wayland the compositor sends no repeats: Qt's Wayland platform
    // repeats a held key itself and flags each release and press it makes,
    // so a release that comes unflagged is the key let go.
    pressesAlone_ = QGuiApplication::platformName().startsWith("wayland") || AskForRepeatByPressesAlone();
    releaseWait_.setSingleShot(true);
    releaseWait_.setInterval(RepeatPressWaitMs);
    connect(&releaseWait_, &QTimer::timeout, this, [this] { PassWaitingRelease(); });
    QCoreApplication::instance()->installEventFilter(this);
}

HeldKeys::~HeldKeys() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate) {
        // Keys let go in another program never come back here.
        PassWaitingRelease();
        down_.clear();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // A key event from the keyboard enters at its window, and the window
    // hands it on to the widget with the focus: it is looked at once, at the
    // window. Events that the program sends itself, those of this filter
    // among them, pass.
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr || !event->spontaneous()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return type == QEvent::KeyPress ? OnPress(window, key) : OnRelease(window, key);
}

bool HeldKeys::OnPress(QWindow* window, const QKeyEvent& event) {
    const quint64 physical = KeyOf(event.nativeScanCode(), event.key());
    if (waitingRelease_ && KeyOf(waitingRelease_->scanCode, waitingRelease_->key) == physical &&
        waitingRelease_->timestamp == event.timestamp()) {
        // The server's auto-repeat: the key was never let go.
        waitingRelease_.reset();
        Send(Copy(window, event), true);
        return true;
    }
    PassWaitingRelease();
    if (event.isAutoRepeat()) return false;
    if (down_.insert(physical).second) return false;
    Send(Copy(window, event), true);
    return true;
}

bool HeldKeys::OnRelease(QWindow* window, const QKeyEvent& event) {
    // Releases keep their order.
    PassWaitingRelease();
    if (event.isAutoRepeat()) return false;
    if (!pressesAlone_) {
        // A press of the key at this time stamp, coming within a moment,
        // makes this release a repeat.
        waitingRelease_ = Copy(window, event);
        releaseWait_.start();
        return true;
    }
    down_.erase(KeyOf(event.nativeScanCode(), event.key()));
    return false;
}

void HeldKeys::PassWaitingRelease() {
    if (!waitingRelease_) return;
    const HeldEvent release = *waitingRelease_;
    waitingRelease_.reset();
    down_.erase(KeyOf(release.scanCode, release.key));
    Send(release, false);
}

HeldKeys::HeldEvent HeldKeys::Copy(QWindow* window, const QKeyEvent& event) {
    return {window,
            event.type(),
            event.key(),
            event.modifiers(),
            event.nativeScanCode(),
            event.nativeVirtualKey(),
            event.nativeModifiers(),
            event.text(),
            static_cast<quint16>(event.count()),
            event.timestamp()};
}

void HeldKeys::Send(const HeldEvent& held, bool autoRepeat) {
    if (held.window.isNull()) return;
    QKeyEvent event(held.type, held.key, held.modifiers, held.scanCode, held.virtualKey, held.nativeModifiers,
                    held.text, autoRepeat, held.count);
    event.setTimestamp(held.timestamp);
    QCoreApplication::sendEvent(held.window, &event);
}

}  // namespace tpb::qt
