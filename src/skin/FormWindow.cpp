#include "skin/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "platform/Numbers.h"
#include "skin/QtPlatform.h"
#include "skin/QtViews.h"
#include "skin/WidgetView.h"

namespace tpb::qt {

FormWindow::FormWindow(Form& form, bool withMenuBar, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), form_(form) {
    // Tooltips show while another program is active too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (withMenuBar) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        // Menus keep the desktop's menu font whatever font the window's
        // own text takes, so the frame above the client area never changes
        // height with it.
        QFont menuFont = QApplication::font(menuBar_);
        menuFont.setResolveMask(QFont::AllPropertiesResolved);
        menuBar_->setFont(menuFont);
        menuBar_->installEventFilter(this);
    }
    client_ = new QWidget(this);
    form_.AttachWindow(this);
    setWindowTitle(Title());
}

QString FormWindow::Title() const {
    const QString caption = ToQString(form_.Caption());
    // The windows with a menu bar show the layout: "[*]" marks where the
    // toolkit shows "*" while the layout has unsaved changes, and the
    // caption's own "[*]" is written twice to stay as it is.
    if (menuBar_ == nullptr) return caption;
    return QString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]")) + QLatin1String("[*]");
}

FormWindow::~FormWindow() {
    if (form_.WindowView() == this) form_.AttachWindow(nullptr);
}

int FormWindow::MenuHeight() const {
    if (menuBar_ == nullptr) return 0;
    // Measuring lays out every menu title again, and a window asks for its
    // frame often; the height is kept until the bar changes.
    if (menuHeight_ < 0) {
        // The bar's height depends on its style, which it takes only when
        // polished; a window not yet shown has not been.
        menuBar_->ensurePolished();
        menuHeight_ = menuBar_->sizeHint().height();
    }
    return menuHeight_;
}

// Whatever may change the menu bar's height: its menus and their titles,
// its font and style, the screen it is on. And the first paint of the
// client area, for a window that holds looks.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        if (event->type() == QEvent::Paint) {
            drawn_ = true;
            client_->removeEventFilter(this);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == menuBar_) {
        switch (event->type()) {
            case QEvent::ActionAdded:
            case QEvent::ActionChanged:
            case QEvent::ActionRemoved:
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::Polish:
            case QEvent::LanguageChange:
            case QEvent::LayoutDirectionChange:
            case QEvent::ScreenChangeInternal: menuHeight_ = -1; break;
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window manager's frame is not counted in a window's outer size: it is
// known only once the window is on the screen and differs between desktops,
// and the sizes the program stores must not change with it. A window's outer
// size is its client area plus its menu bar.
QMargins FormWindow::Decoration() const { return {}; }

void FormWindow::LayOutClient() {
    const int menu = MenuHeight();
    if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, width(), menu);
    client_->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

WindowGeometry FormWindow::CurrentGeometry() const {
    const QMargins deco = Decoration();
    const QRect inner = geometry();
    const int menu = MenuHeight();
    WindowGeometry g;
    g.left = static_cast<float>(PixelsToTwipsX(inner.left() - deco.left()));
    g.top = static_cast<float>(PixelsToTwipsY(inner.top() - deco.top()));
    g.width = static_cast<float>(PixelsToTwipsX(inner.width() + deco.left() + deco.right()));
    g.height = static_cast<float>(PixelsToTwipsY(inner.height() + deco.top() + deco.bottom()));
    g.clientWidth = static_cast<float>(PixelsToTwipsX(inner.width()));
    g.clientHeight = static_cast<float>(PixelsToTwipsY(std::max(0, inner.height() - menu)));
    return g;
}

WindowGeometry FormWindow::RequestGeometry(float left, float top, float width, float height) {
    const QMargins deco = Decoration();
    const int decoW = deco.left() + deco.right();
    const int decoH = deco.top() + deco.bottom();
    int w = PxX(width), h = PxY(height);
    // A window is never larger than the screen, unless the screen only
    // places windows.
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s != nullptr && !QtPlatform::StandardScreen()) {
        w = std::min(w, s->geometry().width());
        h = std::min(h, s->geometry().height());
    }
    int innerW = std::max(w - decoW, 1);
    int innerH = std::max(h - decoH, MenuHeight() + 1);
    if (!fixedBorder_) {
        innerW = std::clamp(innerW, minimumWidth(), std::max(minimumWidth(), maximumWidth()));
        innerH = std::clamp(innerH, minimumHeight(), std::max(minimumHeight(), maximumHeight()));
    }
    applying_ = true;
    if (fixedBorder_) setFixedSize(innerW, innerH);
    setGeometry(PxX(left) + deco.left(), PxY(top) + deco.top(), innerW, innerH);
    LayOutClient();
    applying_ = false;
    WindowGeometry g;
    g.left = static_cast<float>(PixelsToTwipsX(PxX(left)));
    g.top = static_cast<float>(PixelsToTwipsY(PxY(top)));
    g.width = static_cast<float>(PixelsToTwipsX(innerW + decoW));
    g.height = static_cast<float>(PixelsToTwipsY(innerH + decoH));
    g.clientWidth = static_cast<float>(PixelsToTwipsX(innerW));
    g.clientHeight = static_cast<float>(PixelsToTwipsY(innerH - MenuHeight()));
    return g;
}

WindowGeometry FormWindow::RequestClientSize(float clientWidth, float clientHeight) {
    const QMargins deco = Decoration();
    const double extraW = PixelsToTwipsX(deco.left() + deco.right());
    const double extraH = PixelsToTwipsY(deco.top() + deco.bottom() + MenuHeight());
    return RequestGeometry(form_.Left(), form_.Top(), static_cast<float>(clientWidth + extraW),
                           static_cast<float>(clientHeight + extraH));
}

void FormWindow::HoldLooksWhenLocked() {
    holdsLooks_ = true;
    // Until the client area is first drawn, a lock freezes it.
    client_->installEventFilter(this);
}

void FormWindow::SetUpdatesEnabled(bool enabled) {
    if (!holdsLooks_) {
        client_->setUpdatesEnabled(enabled);
        return;
    }
    if (!enabled) {
        if (locks_++ > 0) return;
        // A window not drawn yet is drawn once, whole, when the lock ends.
        lockFroze_ = !drawn_;
        if (lockFroze_) {
            client_->setUpdatesEnabled(false);
        } else {
            WidgetView::HoldLooks(this, true);
        }
        return;
    }
    if (locks_ == 0 || --locks_ > 0) return;
    if (lockFroze_) {
        client_->setUpdatesEnabled(true);
    } else {
        WidgetView::HoldLooks(this, false);
    }
}

void FormWindow::OnChanged(Aspect aspect) {
    switch (aspect) {
        case Aspect::Caption: setWindowTitle(Title()); break;
        case Aspect::Visible:
            if (form_.Visible()) {
                show();
            } else {
                hide();
            }
            break;
        case Aspect::Enabled: setEnabled(form_.Enabled()); break;
        case Aspect::Pointer:
            // A pointer shows only over a window on the screen. A hidden
            // window takes its pointer when it shows, so that an hourglass
            // over a window nobody sees costs no pointer from the theme.
            if (isVisible()) {
                setCursor(ToCursor(form_.Pointer()));
            } else {
                pointerPending_ = true;
            }
            break;
        case Aspect::Focus:
            if (isVisible()) {
                activateWindow();
                FocusLastControl();
            }
            break;
        case Aspect::WindowState:
            setWindowState(form_.State() == WindowState::Minimized ? Qt::WindowMinimized : Qt::WindowNoState);
            break;
        case Aspect::Font: setFont(ToQFont(form_.Font())); break;
        default: break;
    }
}

// A window that gets the focus gives it to the control that had it last,
// as when the user comes back to it: a command of the other window that
// hands the focus over leaves the key being edited focused. A window with
// no such control, or whose control has gone, takes the focus itself.
void FormWindow::FocusLastControl() {
    QWidget* last = focusWidget();
    if (last != nullptr && last != this && isAncestorOf(last) && last->isVisible() && last->isEnabled() &&
        last->focusPolicy() != Qt::NoFocus) {
        last->setFocus();
        return;
    }
    setFocus();
}

void FormWindow::ReportToForm() {
    if (applying_) return;
    const WindowState state = isMinimized() ? WindowState::Minimized : WindowState::Normal;
    const WindowGeometry g = CurrentGeometry();
    if (state == form_.State() && g.width == form_.Width() && g.height == form_.Height() &&
        g.clientWidth == form_.ClientWidth() && g.clientHeight == form_.ClientHeight()) {
        return;  // the echo of a change the program made itself
    }
    form_.UserResized(g, state);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutClient();
    ReportToForm();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The focus shows from the start, before any key has moved it: a
    // keyboard user sees where the keys go (the style draws it only after a
    // move by the keyboard otherwise).
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (pointerPending_) {
        pointerPending_ = false;
        setCursor(ToCursor(form_.Pointer()));
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (applying_) return;
    const WindowGeometry g = CurrentGeometry();
    form_.UserMoved(g.left, g.top);
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) ReportToForm();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onClose && onClose(event->spontaneous())) {
        event->ignore();
        return;
    }
    event->accept();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    NoteKeyPress(event);
    if (onKeyDown && !event->isAutoRepeat() && !KeyReleaseBlocked(this, nullptr)) {
        onKeyDown(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    if (onKeyUp && !event->isAutoRepeat()) {
        const int shift = ShiftOfRelease(event);
        if (!KeyReleaseBlocked(this, event)) onKeyUp(KeyCodeOf(event->key()), shift);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

namespace {

// The local files among dragged data, as the system names them.
std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    }
    return paths;
}

}  // namespace

void FormWindow::AcceptFileDrops(std::function<bool(const std::string& path)> accepts,
                                 std::function<void(const std::vector<std::string>& paths)> dropped) {
    acceptsFile_ = std::move(accepts);
    filesDropped_ = std::move(dropped);
    // The key widgets below take no drops, so a file dropped over a key
    // comes here; moving keys is done with the mouse, not with drag and drop.
    setAcceptDrops(acceptsFile_ != nullptr);
}

bool FormWindow::TakesDrop(const QMimeData* dragged) const {
    if (!acceptsFile_) return false;
    const std::vector<std::string> paths = LocalFiles(dragged);
    return std::any_of(paths.begin(), paths.end(), acceptsFile_);
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (TakesDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FormWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (TakesDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FormWindow::dropEvent(QDropEvent* event) {
    if (!TakesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drag's source (a file manager) waits for the drop to end; a
    // question about unsaved changes must not hold it, so the file opens
    // once the drop is over.
    const std::vector<std::string> paths = LocalFiles(event->mimeData());
    QMetaObject::invokeMethod(
        this,
        [this, paths] {
            if (filesDropped_) filesDropped_(paths);
        },
        Qt::QueuedConnection);
}

}  // namespace tpb::qt
