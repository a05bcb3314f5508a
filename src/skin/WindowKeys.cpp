#include "skin/WindowKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace tpb::qt {

namespace {

// The program counts no frames; the moves reach it as any move of a window
// does. They happen once, soon after start, before the user moves a window.
// The window manager tells the frames' sizes when it likes, with no event
// of their own, and may place a window before the toolkit knows its frame:
// the windows' events, and a short watch after the layout window is shown,
// look for the frames and put the windows where they belong until they are
// there.
class BelowMainWindow : public QObject {
public:
    BelowMainWindow(QWidget* main, QWidget* layout) : QObject(layout), main_(main), layout_(layout) {
        main->installEventFilter(this);
        layout->installEventFilter(this);
        watch_.setInterval(50);
        QObject::connect(&watch_, &QTimer::timeout, this, [this] {
            Adjust();
            if (done_ || ++ticks_ >= 100) watch_.stop();
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (watched == layout_ && !done_) ticks_ = 0, watch_.start();
                Adjust();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate: Adjust(); break;
            default: break;
        }
        return false;
    }

private:
    void Adjust() {
        if (done_ || main_.isNull() || layout_.isNull() || !main_->isVisible() || !layout_->isVisible()) return;
        const QRect mainInside = main_->geometry();
        const QRect layoutFrame = layout_->frameGeometry(), layoutInside = layout_->geometry();
        // A window manager that frames windows has framed both (a frame the
        // toolkit does not know yet may be a point). The toolkit may never
        // learn the main window's frame when that window keeps its size;
        // the layout window's frame is the same kind of frame.
        if (!Framed(layoutFrame, layoutInside)) return;
        QRect mainFrame = main_->frameGeometry();
        if (!Framed(mainFrame, mainInside)) {
            mainFrame = mainInside.adjusted(
                layoutFrame.left() - layoutInside.left(), layoutFrame.top() - layoutInside.top(),
                layoutFrame.right() - layoutInside.right(), layoutFrame.bottom() - layoutInside.bottom());
        }
        if (!decided_) Decide(mainFrame, mainInside, layoutFrame, layoutInside);
        if (done_) return;
        // The insides are placed: where the toolkit puts a frame depends on
        // frame sizes it may not know yet.
        if (mainInside.topLeft() != mainTarget_) main_->setGeometry(QRect(mainTarget_, mainInside.size()));
        if (layoutInside.topLeft() != layoutTarget_) layout_->setGeometry(QRect(layoutTarget_, layoutInside.size()));
        done_ = mainInside.topLeft() == mainTarget_ && layoutInside.topLeft() == layoutTarget_;
    }

    static bool Framed(const QRect& frame, const QRect& inside) { return frame != inside && frame.contains(inside); }

    void Decide(const QRect& mainFrame, const QRect& mainInside, const QRect& layoutFrame, const QRect& layoutInside) {
        decided_ = true;
        // The program places a window's inside where it means its frame: a
        // main window at the top of the screen has its title bar above it,
        // out of reach. It comes down by the title bar.
        const QScreen* screen = main_->screen();
        const int above = screen != nullptr ? std::max(0, screen->availableGeometry().top() - mainFrame.top()) : 0;
        mainTarget_ = mainInside.topLeft() + QPoint(0, above);
        // The layout window, where the program put it below the main window
        // but its frame covers the main window's, goes below that frame. One
        // put over the main window, or beside it, stays where it is.
        layoutTarget_ = layoutInside.topLeft();
        const int overlap = mainFrame.bottom() + above + 1 - layoutFrame.top();
        const bool across = layoutFrame.left() <= mainFrame.right() && layoutFrame.right() >= mainFrame.left();
        if (overlap > 0 && across && layoutInside.top() > mainInside.bottom()) layoutTarget_.ry() += overlap;
        done_ = above == 0 && layoutTarget_ == layoutInside.topLeft();
    }

    QPointer<QWidget> main_;
    QPointer<QWidget> layout_;
    QTimer watch_;
    int ticks_ = 0;
    bool decided_ = false;
    bool done_ = false;
    QPoint mainTarget_;
    QPoint layoutTarget_;
};

// Passes a shortcut on only to a widget of the active window. One meant for
// another window, when the key is also the active window's own menu's
// access key, opens that menu: the toolkit hands such a key to each of its
// owners in turn.
class ActiveWindowShortcuts : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut || !watched->isWidgetType()) return false;
        QWidget* active = QApplication::activeWindow();
        if (active == nullptr || QApplication::activePopupWidget() != nullptr) return false;
        if (static_cast<QWidget*>(watched)->window() == active) return false;
        OpenMenu(active, static_cast<QShortcutEvent*>(event)->key());
        return true;
    }

private:
    static void OpenMenu(QWidget* window, const QKeySequence& key) {
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            if (bar->window() != window) continue;
            for (QAction* action : bar->actions()) {
                if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == key) {
                    bar->setActiveAction(action);
                    return;
                }
            }
        }
    }
};

}  // namespace

void KeepLayoutWindowBelowMainWindow(QWidget* main, QWidget* layout) { new BelowMainWindow(main, layout); }

void KeepShortcutsInActiveWindow() {
    static ActiveWindowShortcuts* filter = nullptr;
    if (filter != nullptr) return;
    filter = new ActiveWindowShortcuts(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace tpb::qt
