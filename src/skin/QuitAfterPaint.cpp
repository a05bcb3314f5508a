#include "skin/QuitAfterPaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace tpb::qt {

bool QuitAfterPaint::Wanted() { return qEnvironmentVariableIntValue("TPB_QUIT_AFTER_PAINT") == 1; }

QuitAfterPaint::QuitAfterPaint(std::vector<QWidget*> windows) : painted_(windows.size(), false) {
    for (QWidget* w : windows) windows_.emplace_back(w);
    // Paint events go to each widget of a window, not to the window itself,
    // so the whole application is watched.
    qApp->installEventFilter(this);
}

QuitAfterPaint::~QuitAfterPaint() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

namespace {
// Repaints wait in the queue at low priority: these wait behind them.
const QEvent::Type ArmEvent = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type QuitEvent = static_cast<QEvent::Type>(QEvent::User + 2);
}  // namespace

void QuitAfterPaint::Arm() { QCoreApplication::postEvent(this, new QEvent(ArmEvent), Qt::LowEventPriority); }

bool QuitAfterPaint::event(QEvent* event) {
    if (event->type() == ArmEvent) {
        armed_ = true;
        QuitWhenDone();
        return true;
    }
    if (event->type() == QuitEvent) {
        QCoreApplication::exit(0);
        return true;
    }
    return QObject::event(event);
}

bool QuitAfterPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            if (windows_[i] == window && !painted_[i]) {
                painted_[i] = true;
                QuitWhenDone();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void QuitAfterPaint::QuitWhenDone() {
    if (!armed_ || quitting_ || !std::all_of(painted_.begin(), painted_.end(), [](bool p) { return p; })) return;
    quitting_ = true;
    // After the paint that is running now, its flush to the screen and the
    // repaints already asked for.
    QCoreApplication::postEvent(this, new QEvent(QuitEvent), Qt::LowEventPriority);
}

}  // namespace tpb::qt
