#include "skin/WindowKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QWidget>

namespace tpb::qt {

namespace {

// The program counts no frames; the move reaches it as any move of the
// window does. It happens once, before the user moves or resizes a window.
class BelowMainWindow : public QObject {
public:
    BelowMainWindow(QWidget* main, QWidget* layout) : QObject(layout), main_(main), layout_(layout) {
        main->installEventFilter(this);
        layout->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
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
        const QRect mainFrame = main_->frameGeometry(), mainInside = main_->geometry();
        const QRect layoutFrame = layout_->frameGeometry(), layoutInside = layout_->geometry();
        // A window manager that frames windows has framed both.
        if (mainFrame == mainInside || layoutFrame == layoutInside) return;
        done_ = true;
        const int overlap = mainFrame.bottom() + 1 - layoutFrame.top();
        if (overlap <= 0 || layoutInside.top() != mainInside.bottom() + 1) return;
        layout_->move(layout_->x(), layout_->y() + overlap);
    }

    QPointer<QWidget> main_;
    QPointer<QWidget> layout_;
    bool done_ = false;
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
