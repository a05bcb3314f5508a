#include "platform/qt/QtViews.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QScrollBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Keys.h"
#include "platform/qt/QtPlatform.h"

namespace tpb::qt {

int PxX(double twips) { return TwipsToPixelsX(twips); }
int PxY(double twips) { return TwipsToPixelsY(twips); }

QRect PxRect(const Control& c) { return {PxX(c.Left()), PxY(c.Top()), PxX(c.Width()), PxY(c.Height())}; }

Qt::CursorShape ToCursor(MousePointer pointer) {
    switch (pointer) {
        case MousePointer::Hourglass: return Qt::WaitCursor;
        case MousePointer::SizeNS: return Qt::SizeVerCursor;
        case MousePointer::SizeWE: return Qt::SizeHorCursor;
        case MousePointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case MousePointer::SizeNESW: return Qt::SizeBDiagCursor;
        default: return Qt::ArrowCursor;
    }
}

int KeyCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left: return KeyCode::Left;
        case Qt::Key_Up: return KeyCode::Up;
        case Qt::Key_Right: return KeyCode::Right;
        case Qt::Key_Down: return KeyCode::Down;
        case Qt::Key_Space: return KeyCode::Space;
        case Qt::Key_Shift: return KeyCode::Shift;
        case Qt::Key_Control: return KeyCode::Control;
        case Qt::Key_Alt: return KeyCode::Alt;
        default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return KeyCode::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return KeyCode::Digit0 + (qtKey - Qt::Key_0);
    return qtKey & 0xFFFF;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftState::Shift;
    if (modifiers & Qt::ControlModifier) shift |= ShiftState::Ctrl;
    if (modifiers & Qt::AltModifier) shift |= ShiftState::Alt;
    return shift;
}

namespace {
// A caption as a button or menu shows it: "&" is a plain character.
QString PlainMnemonic(const std::string& text) { return ToQString(text).replace('&', "&&"); }
}  // namespace

// --- WidgetView ---------------------------------------------------------------

WidgetView::WidgetView(Control& control, QWidget* widget) : control_(control), widget_(widget) {
    control_.AttachView(this);
}

WidgetView::~WidgetView() {
    if (control_.View() == this) control_.AttachView(nullptr);
}

void WidgetView::OnChanged(Aspect aspect) {
    if (widget_ != nullptr) Apply(aspect);
}

void WidgetView::SyncAll() {
    for (Aspect a : {Aspect::Geometry, Aspect::Font, Aspect::Caption, Aspect::Value, Aspect::Image,
                     Aspect::BackColor, Aspect::Enabled, Aspect::Pointer, Aspect::ToolTip, Aspect::Items,
                     Aspect::Visible}) {
        OnChanged(a);
    }
}

void WidgetView::Apply(Aspect aspect) {
    switch (aspect) {
        case Aspect::Geometry: widget_->setGeometry(PxRect(control_)); break;
        case Aspect::Visible: widget_->setVisible(control_.Visible()); break;
        case Aspect::Enabled: widget_->setEnabled(control_.Enabled()); break;
        case Aspect::Font: widget_->setFont(ToQFont(control_.Font())); break;
        case Aspect::Pointer: widget_->setCursor(ToCursor(control_.Pointer())); break;
        case Aspect::ToolTip: widget_->setToolTip(ToQString(control_.ToolTipText()).toHtmlEscaped()); break;
        case Aspect::ZOrder: widget_->raise(); break;
        case Aspect::Focus: widget_->setFocus(); break;
        default: break;
    }
}

// --- FormWindow ---------------------------------------------------------------

FormWindow::FormWindow(Form& form, bool withMenuBar, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), form_(form) {
    if (withMenuBar) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        // Menus keep the desktop's menu font whatever font the window's
        // own text takes, so the frame above the client area never changes
        // height with it.
        QFont menuFont = QApplication::font(menuBar_);
        menuFont.setResolveMask(QFont::AllPropertiesResolved);
        menuBar_->setFont(menuFont);
    }
    client_ = new QWidget(this);
    form_.AttachWindow(this);
    setWindowTitle(ToQString(form_.Caption()));
}

FormWindow::~FormWindow() {
    if (form_.WindowView() == this) form_.AttachWindow(nullptr);
}

int FormWindow::MenuHeight() const {
    if (menuBar_ == nullptr) return 0;
    // The bar's height depends on its style, which it takes only when
    // polished; a window not yet shown has not been.
    menuBar_->ensurePolished();
    return menuBar_->sizeHint().height();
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
    // A window is never larger than the screen.
    if (const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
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

void FormWindow::OnChanged(Aspect aspect) {
    switch (aspect) {
        case Aspect::Caption: setWindowTitle(ToQString(form_.Caption())); break;
        case Aspect::Visible:
            if (form_.Visible()) {
                show();
            } else {
                hide();
            }
            break;
        case Aspect::Enabled: setEnabled(form_.Enabled()); break;
        case Aspect::Pointer: setCursor(ToCursor(form_.Pointer())); break;
        case Aspect::Focus:
            if (isVisible()) {
                activateWindow();
                setFocus();
            }
            break;
        case Aspect::WindowState:
            setWindowState(form_.State() == WindowState::Minimized ? Qt::WindowMinimized : Qt::WindowNoState);
            break;
        case Aspect::Font: setFont(ToQFont(form_.Font())); break;
        default: break;
    }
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

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    if (onKeyUp && !event->isAutoRepeat()) {
        onKeyUp(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// --- check boxes, labels, containers, progress bar, tab strip ------------------

CheckableView::CheckableView(Control& control, QAbstractButton* button, std::function<bool()> checked,
                             std::function<void()> userClick)
    : WidgetView(control, button), checked_(std::move(checked)) {
    button->setCheckable(true);
    QObject::connect(button, &QAbstractButton::clicked, button, [this, userClick] {
        userClick();
        Apply(Aspect::Value);  // the handler may have put the button back
    });
}

void CheckableView::Apply(Aspect aspect) {
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    switch (aspect) {
        case Aspect::Caption: button->setText(PlainMnemonic(control_.Caption())); break;
        case Aspect::Value: {
            const QSignalBlocker block(button);
            button->setChecked(checked_());
            break;
        }
        default: WidgetView::Apply(aspect);
    }
}

CheckBoxView::CheckBoxView(CheckBox& box, QAbstractButton* button)
    : CheckableView(box, button, [&box] { return box.Checked(); }, [&box] { box.UserClick(); }), box_(box) {
    button->setFocusPolicy(Qt::TabFocus);
}

void CheckBoxView::Apply(Aspect aspect) {
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    switch (aspect) {
        case Aspect::BackColor: {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, box_.BackColor() == 0 ? QApplication::palette().color(QPalette::Button)
                                                                     : ToQColor(box_.BackColor()));
            button->setPalette(palette);
            break;
        }
        case Aspect::Image: {
            const auto* picture = dynamic_cast<const QtPicture*>(box_.Image().get());
            if (picture != nullptr) {
                button->setIcon(QIcon(QPixmap::fromImage(picture->Image())));
                button->setIconSize(picture->Image().size());
            } else {
                button->setIcon(QIcon());
            }
            break;
        }
        default: CheckableView::Apply(aspect);
    }
}

LabelView::LabelView(Label& label, QLabel* widget) : WidgetView(label, widget) {
    widget->setTextFormat(Qt::PlainText);
    widget->setWordWrap(label.wordWrap);
    Qt::Alignment align = Qt::AlignTop;
    switch (label.alignment) {
        case Label::Align::Left: align |= Qt::AlignLeft; break;
        case Label::Align::Right: align |= Qt::AlignRight; break;
        case Label::Align::Center: align |= Qt::AlignHCenter; break;
    }
    widget->setAlignment(align);
    if (label.bordered) widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (label.opaque) {
        widget->setAutoFillBackground(true);
        QPalette p = widget->palette();
        p.setColor(QPalette::Window, ToQColor(label.backColor));
        widget->setPalette(p);
    }
}

void LabelView::Apply(Aspect aspect) {
    if (aspect == Aspect::Caption) {
        static_cast<QLabel*>(widget_.data())->setText(ToQString(control_.Caption()));
        return;
    }
    WidgetView::Apply(aspect);
}

ContainerView::ContainerView(Container& container, QWidget* widget) : WidgetView(container, widget) {}

void ContainerView::Apply(Aspect aspect) {
    if (aspect == Aspect::Caption) {
        if (auto* group = qobject_cast<QGroupBox*>(widget_.data())) group->setTitle(ToQString(control_.Caption()));
        return;
    }
    WidgetView::Apply(aspect);
}

ProgressBarView::ProgressBarView(ProgressBar& bar, QProgressBar* widget) : WidgetView(bar, widget), bar_(bar) {
    widget->setTextVisible(false);
}

void ProgressBarView::Apply(Aspect aspect) {
    if (aspect == Aspect::Value) {
        auto* widget = static_cast<QProgressBar*>(widget_.data());
        widget->setRange(bar_.Min(), bar_.Max());
        widget->setValue(bar_.Value());
        widget->repaint();
        return;
    }
    WidgetView::Apply(aspect);
}

TabStripView::TabStripView(TabStrip& strip, QTabBar* widget) : WidgetView(strip, widget), strip_(strip) {
    widget->setExpanding(false);
    widget->setDrawBase(true);
    QObject::connect(widget, &QTabBar::tabBarClicked, widget, [this](int index) {
        if (index >= 0) strip_.UserSelect(index + 1);
    });
}

void TabStripView::Apply(Aspect aspect) {
    auto* bar = static_cast<QTabBar*>(widget_.data());
    switch (aspect) {
        case Aspect::Items: {
            const QSignalBlocker block(bar);
            while (bar->count() > static_cast<int>(strip_.tabs.size())) bar->removeTab(bar->count() - 1);
            for (int i = 0; i < static_cast<int>(strip_.tabs.size()); ++i) {
                const QString text = PlainMnemonic(strip_.tabs[static_cast<std::size_t>(i)]);
                if (i < bar->count()) {
                    bar->setTabText(i, text);
                } else {
                    bar->addTab(text);
                }
            }
            bar->setCurrentIndex(strip_.SelectedIndex() - 1);
            break;
        }
        case Aspect::Value: {
            const QSignalBlocker block(bar);
            bar->setCurrentIndex(strip_.SelectedIndex() - 1);
            break;
        }
        default: WidgetView::Apply(aspect);
    }
}

// --- layout keys -----------------------------------------------------------------

KeyButtonWidget::KeyButtonWidget(CommandButton& key, int index, QWidget* surface, const KeyMouseSink* sink)
    : QWidget(surface), key_(key), index_(index), surface_(surface), sink_(sink) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
}

namespace {
int ButtonsOf(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= MouseButton::Left;
    if (buttons & Qt::RightButton) b |= MouseButton::Right;
    if (buttons & Qt::MiddleButton) b |= MouseButton::Middle;
    return b;
}
float TwipsX(double px) { return static_cast<float>(PixelsToTwipsX(px)); }
float TwipsY(double px) { return static_cast<float>(PixelsToTwipsY(px)); }
}  // namespace

void KeyButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    const QPointF p = event->position();
    sink_->down(index_, ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
    if (sink_->dragging(index_)) {
        grip_ = p.toPoint();
        if (outline_ == nullptr) outline_ = new QRubberBand(QRubberBand::Rectangle, surface_);
        outline_->setGeometry(QRect(pos(), size()));
        outline_->show();
        outline_->raise();
    }
}

void KeyButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    if (sink_->dragging(index_)) {
        MoveOutline(event->globalPosition().toPoint());
        return;
    }
    const QPointF p = event->position();
    sink_->move(index_, ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void KeyButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (sink_ == nullptr) return;
    if (sink_->dragging(index_)) {
        if (outline_ != nullptr) outline_->hide();
        Drop(event->globalPosition().toPoint());
        return;
    }
    const QPointF p = event->position();
    sink_->up(index_, ButtonsOf(event->button()), ShiftOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

// The keys' tab indices decide the order in which Tab walks the layout: the
// chain is rebuilt once, after the changes of one command.
void KeyButtonWidget::TabOrderChanged() {
    if (surface_->property("tabChainPending").toBool()) return;
    surface_->setProperty("tabChainPending", true);
    QWidget* surface = surface_;
    QTimer::singleShot(0, surface, [surface] {
        surface->setProperty("tabChainPending", false);
        std::vector<std::pair<int, KeyButtonWidget*>> keys;
        for (KeyButtonWidget* key : surface->findChildren<KeyButtonWidget*>(Qt::FindDirectChildrenOnly)) {
            if (key->key_.TabStop()) keys.emplace_back(key->key_.TabIndex(), key);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < keys.size(); ++i) QWidget::setTabOrder(keys[i - 1].second, keys[i].second);
    });
}

void KeyButtonWidget::MoveOutline(const QPoint& globalPos) {
    if (outline_ == nullptr) return;
    const QPoint at = surface_->mapFromGlobal(globalPos) - grip_;
    outline_->setGeometry(QRect(at, size()));
}

// The drop lands on the key or the surface under the pointer; outside the
// surface nothing moves.
void KeyButtonWidget::Drop(const QPoint& globalPos) {
    const QPoint local = surface_->mapFromGlobal(globalPos);
    sink_->dragEnded();
    if (!surface_->rect().contains(local) || !surface_->isVisible()) return;
    QWidget* target = surface_->childAt(local);
    if (auto* key = qobject_cast<KeyButtonWidget*>(target); key != nullptr && key->isVisible()) {
        const QPoint inKey = key->mapFrom(surface_, local);
        sink_->dropOnKey(key->index_, index_, TwipsX(inKey.x()), TwipsY(inKey.y()));
        return;
    }
    sink_->dropOnSurface(index_, TwipsX(local.x()), TwipsY(local.y()));
}

void KeyButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ToQColor(key_.BackColor()));
    // A raised button edge: light above and left, dark below and right.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), QPoint(r.right() - 1, r.top()));
    p.drawLine(r.topLeft(), QPoint(r.left(), r.bottom() - 1));
    p.setPen(QColor(64, 64, 64));
    p.drawLine(QPoint(r.left(), r.bottom()), r.bottomRight());
    p.drawLine(QPoint(r.right(), r.top()), r.bottomRight());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(QPoint(r.left() + 1, r.bottom() - 1), QPoint(r.right() - 1, r.bottom() - 1));
    p.drawLine(QPoint(r.right() - 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1));

    const QRect inner = r.adjusted(2, 2, -2, -2);
    if (const auto* picture = dynamic_cast<const QtPicture*>(key_.Image().get())) {
        const QImage& image = picture->Image();
        const QPoint at(inner.left() + (inner.width() - image.width()) / 2,
                        inner.top() + (inner.height() - image.height()) / 2);
        p.setClipRect(inner);
        p.drawImage(at, image);
        p.setClipping(false);
    }
    // A key is never narrower than its caption, so the caption is drawn over
    // the whole key, bevel included, and a caption exactly as wide as the
    // key shows whole.
    if (!key_.Caption().empty()) {
        p.setPen(QColor(0, 0, 0));
        p.setFont(ToQFont(key_.Font()));
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip, ToQString(key_.Caption()));
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

KeyButtonView::KeyButtonView(CommandButton& key, KeyButtonWidget* widget) : WidgetView(key, widget) {}

void KeyButtonView::Apply(Aspect aspect) {
    switch (aspect) {
        case Aspect::Caption:
        case Aspect::Image:
        case Aspect::BackColor:
        case Aspect::Value: widget_->update(); break;
        case Aspect::Font:
            WidgetView::Apply(aspect);
            widget_->update();
            break;
        case Aspect::TabOrder: {
            auto& key = static_cast<CommandButton&>(control_);
            widget_->setFocusPolicy(key.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
            static_cast<KeyButtonWidget*>(widget_.data())->TabOrderChanged();
            break;
        }
        default: WidgetView::Apply(aspect);
    }
}

// --- option buttons, scroll bars, buttons -------------------------------------------

OptionButtonView::OptionButtonView(OptionButton& option, QRadioButton* widget)
    : CheckableView(option, widget, [&option] { return option.Value(); }, [&option] { option.UserClick(); }) {
    // The program selects one button of a group and deselects the others.
    widget->setAutoExclusive(false);
}

ScrollBarView::ScrollBarView(ScrollBar& bar, QAbstractSlider* widget) : WidgetView(bar, widget), bar_(bar) {
    widget->setOrientation(Qt::Horizontal);
    widget->setTracking(true);
    QObject::connect(widget, &QAbstractSlider::valueChanged, widget, [this](int value) {
        auto* slider = static_cast<QAbstractSlider*>(widget_.data());
        if (slider->isSliderDown()) {
            bar_.UserScroll(value);
        } else {
            bar_.SetValue(value);
        }
        Apply(Aspect::Value);
    });
}

void ScrollBarView::Apply(Aspect aspect) {
    if (aspect != Aspect::Value) {
        WidgetView::Apply(aspect);
        return;
    }
    auto* slider = static_cast<QAbstractSlider*>(widget_.data());
    const QSignalBlocker block(slider);
    slider->setRange(bar_.Min(), bar_.Max());
    slider->setSingleStep(bar_.SmallChange());
    slider->setPageStep(bar_.LargeChange());
    slider->setValue(bar_.Value());
}

ButtonView::ButtonView(CommandButton& button, QPushButton* widget) : WidgetView(button, widget) {
    QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.UserClick(); });
}

void ButtonView::Apply(Aspect aspect) {
    if (aspect == Aspect::Caption) {
        static_cast<QPushButton*>(widget_.data())->setText(PlainMnemonic(control_.Caption()));
        return;
    }
    WidgetView::Apply(aspect);
}

// --- menus -------------------------------------------------------------------------

MenuView::MenuView(MenuItem& menu, QMenuBar* bar) : menu_(menu) {
    QMenu* qmenu = bar->addMenu(PlainMnemonic(menu.Caption()));
    title_ = std::make_unique<TitleView>(menu, qmenu);
    menu.AttachView(title_.get());
    for (MenuItem* item : menu.items) {
        QAction* action = item->separator ? qmenu->addSeparator() : qmenu->addAction(PlainMnemonic(item->Caption()));
        action->setCheckable(item->checkable);
        action->setChecked(item->Checked());
        action->setEnabled(item->Enabled());
        action->setVisible(item->Visible());
        auto view = std::make_unique<ItemView>(*item, action);
        item->AttachView(view.get());
        ItemView* raw = view.get();
        QObject::connect(action, &QAction::triggered, action, [raw] {
            raw->item.UserClick();
            raw->OnChanged(Aspect::Value);  // the command decides the check mark
        });
        items_.push_back(std::move(view));
    }
}

MenuView::~MenuView() {
    for (auto& view : items_) {
        if (view->item.View() == view.get()) view->item.AttachView(nullptr);
    }
    if (menu_.View() == title_.get()) menu_.AttachView(nullptr);
}

void MenuView::ItemView::OnChanged(Aspect aspect) {
    if (action == nullptr) return;
    switch (aspect) {
        case Aspect::Caption: action->setText(PlainMnemonic(item.Caption())); break;
        case Aspect::Value: action->setChecked(item.Checked()); break;
        case Aspect::Enabled: action->setEnabled(item.Enabled()); break;
        case Aspect::Visible: action->setVisible(item.Visible()); break;
        default: break;
    }
}

void MenuView::TitleView::OnChanged(Aspect aspect) {
    if (qmenu == nullptr) return;
    switch (aspect) {
        case Aspect::Caption: qmenu->setTitle(PlainMnemonic(menu.Caption())); break;
        case Aspect::Enabled: qmenu->setEnabled(menu.Enabled()); break;
        case Aspect::Visible: qmenu->menuAction()->setVisible(menu.Visible()); break;
        default: break;
    }
}

}  // namespace tpb::qt
