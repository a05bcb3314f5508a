// Views: real Qt widgets that show the state of the program's controls and
// turn the user's input into the controls' events. They hold no rule of
// their own. Each view class has a source file of its own.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Controls.h"

class QAbstractButton;
class QKeyEvent;
class QAbstractSlider;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QRubberBand;
class QTabBar;

namespace tpb::qt {

int PxX(double twips);
int PxY(double twips);
QRect PxRect(const Control& control);
Qt::CursorShape ToCursor(MousePointer pointer);
// The key code and shift state of a key event as the handlers take them.
int KeyCodeOf(int qtKey);
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The mouse buttons of an event as the handlers take them.
int ButtonsOf(Qt::MouseButtons buttons);
// A position in pixels of the screen, in twips.
float TwipsX(double pixels);
float TwipsY(double pixels);
// Keys act when they are released, with the modifiers held. A user who
// presses Ctrl+Z often lets go of Ctrl a moment before Z: a release
// therefore counts the modifiers held when its key went down as well.
void NoteKeyPress(const QKeyEvent* event);
int ShiftOfRelease(const QKeyEvent* event);
// A key released while a modal dialog other than the receiver's window, or
// a menu, is open belongs to that dialog or menu: it does nothing to the
// windows under it.
bool KeyReleaseBlocked(const QWidget* receiver);
// A caption of a menu, a button, a check box, a frame or a tab: "&" marks the
// letter after it as the access key (underlined; Alt and the letter chooses
// it) and "&&" shows one "&". Qt reads captions the same way.
QString MnemonicText(const std::string& text);
// A caption shown exactly as it is written, "&" included: the name of a key.
QString LiteralText(const std::string& text);
// The device pixels a widget's logical rectangle covers when painted with
// toDevice: each edge goes to the nearest device pixel edge, halves upward,
// as Qt places widgets at a fractional scale.
QRect DeviceRect(const QTransform& toDevice, const QRect& logical);
// The whole number of device pixels a logical pixel covers at least (1 at
// 100 % and 150 %, 2 at 200 %): the width of a sharp line.
int WholeScale(const QTransform& toDevice);
// A tooltip that shows the text's characters as they are, markup included,
// with exactly the text's line breaks; empty text, no tooltip.
QString PlainToolTip(const std::string& text);

// Shows one control in one widget: place, visibility, enabled state, font,
// pointer, tooltip, stacking and focus. Subclasses add what their kind of
// control shows.
class WidgetView : public IControlView {
public:
    WidgetView(Control& control, QWidget* widget);
    ~WidgetView() override;
    void OnChanged(Aspect aspect) override;
    // Brings the widget fully in line with the control.
    void SyncAll();
    QWidget* Widget() const { return widget_; }

protected:
    virtual void Apply(Aspect aspect);
    Control& control_;
    QPointer<QWidget> widget_;
};

// A top-level window with an optional menu bar above its client area.
class FormWindow : public QWidget, public IWindowView {
    Q_OBJECT
public:
    FormWindow(Form& form, bool withMenuBar, QWidget* parent, Qt::WindowFlags flags);
    ~FormWindow() override;

    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // The user cannot change the window's size.
    void SetFixedBorder(bool fixed) { fixedBorder_ = fixed; }

    void OnChanged(Aspect aspect) override;
    WindowGeometry RequestGeometry(float left, float top, float width, float height) override;
    WindowGeometry RequestClientSize(float clientWidth, float clientHeight) override;
    // The lock freezes the client area; freezing the top-level window itself
    // would lose the first expose of a window that was just shown.
    void SetUpdatesEnabled(bool enabled) override { client_->setUpdatesEnabled(enabled); }

    // Asked before the window closes; spontaneous when the window system
    // asks (the user), not the program. Returns true to keep it open.
    std::function<bool(bool spontaneous)> onClose;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int keyCode, int shift)> onKeyUp;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int MenuHeight() const;
    QMargins Decoration() const;
    WindowGeometry CurrentGeometry() const;
    void LayOutClient();
    void ReportToForm();
    void FocusLastControl();

    Form& form_;
    QMenuBar* menuBar_ = nullptr;
    // The menu bar's height as last measured; -1 when it must be measured.
    mutable int menuHeight_ = -1;
    QWidget* client_ = nullptr;
    bool applying_ = false;
    bool fixedBorder_ = false;
    // The form's pointer waits until the window shows.
    bool pointerPending_ = false;
};

// A button with a checked state that the program owns: a click asks the
// control, and the button then shows what the control decided.
class CheckableView : public WidgetView {
public:
    CheckableView(Control& control, QAbstractButton* button, std::function<bool()> checked,
                  std::function<void()> userClick);

protected:
    void Apply(Aspect aspect) override;
    // A key's check box shows the key's name as it is written.
    bool literalCaption_ = false;

private:
    std::function<bool()> checked_;
};

// A check box, or a check box drawn as a toggle button.
class CheckBoxView : public CheckableView {
public:
    enum class CaptionKind { Mnemonic, Literal };
    CheckBoxView(CheckBox& box, QAbstractButton* button, CaptionKind caption = CaptionKind::Mnemonic);

protected:
    void Apply(Aspect aspect) override;

private:
    CheckBox& box_;
};

class LabelView : public WidgetView {
public:
    LabelView(Label& label, QLabel* widget);

protected:
    void Apply(Aspect aspect) override;
};

class ContainerView : public WidgetView {
public:
    ContainerView(Container& container, QWidget* widget);

protected:
    void Apply(Aspect aspect) override;
};

class ProgressBarView : public WidgetView {
public:
    ProgressBarView(ProgressBar& bar, QProgressBar* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    void ShowValue();
    ProgressBar& bar_;
    QElapsedTimer shown_;  // since the bar last showed a value
    QTimer frame_;         // shows the latest value at the end of a frame
};

class TabStripView : public WidgetView {
public:
    TabStripView(TabStrip& strip, QTabBar* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    TabStrip& strip_;
};

class OptionButtonView : public CheckableView {
public:
    OptionButtonView(OptionButton& option, QRadioButton* widget);
};

// A horizontal scroll bar or a slider.
class ScrollBarView : public WidgetView {
public:
    ScrollBarView(ScrollBar& bar, QAbstractSlider* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    ScrollBar& bar_;
};

// A list of texts with one selected entry.
class ListBoxView : public WidgetView {
public:
    ListBoxView(ListBox& list, QListWidget* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    ListBox& list_;
};

// A plain push button.
class ButtonView : public WidgetView {
public:
    ButtonView(CommandButton& button, QPushButton* widget);

protected:
    void Apply(Aspect aspect) override;
};

// The layout surface: the mouse on its empty parts goes to the layout
// window's handlers, in twips of the surface.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(int button, int shift, float x, float y)> down, move, up;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The selection rectangle of a right-button drag: an opaque box over the
// keys it covers, tinted and outlined in the desktop's highlight colour so
// that it stands out from the surface, which has the window's colour. The
// mouse goes through it to the widget the drag began on.
class SelectBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit SelectBoxWidget(QWidget* surface);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What a key of the layout tells the layout window: mouse presses, moves
// and releases in twips relative to the key, and drops of a dragged key.
struct KeyMouseSink {
    std::function<void(int key, int button, int shift, float x, float y)> down, move, up;
    std::function<void(int key, int keyCode, int shift)> keyDown;  // a key pressed, never an auto-repeat
    std::function<void(int key, int keyCode, int shift)> keyUp;  // a key released, never an auto-repeat
    std::function<void(int target, int source, float x, float y)> dropOnKey;
    std::function<void(int source, float x, float y)> dropOnSurface;
    std::function<bool(int key)> dragging;  // a drag of this key is under way
    std::function<void()> dragEnded;
};

// A key of the layout: a graphical push button with a background colour, a
// picture with a transparent background, or a caption. While the program
// drags it, an outline follows the pointer and the key stays put.
class KeyButtonWidget : public QWidget {
    Q_OBJECT
public:
    KeyButtonWidget(CommandButton& key, int index, QWidget* surface, const KeyMouseSink* sink);
    // A key's place in the tab order changed.
    void TabOrderChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void MoveOutline(const QPoint& globalPos);
    void Drop(const QPoint& globalPos);

    CommandButton& key_;
    int index_;
    QWidget* surface_;
    const KeyMouseSink* sink_;
    QPoint grip_;
    QRubberBand* outline_ = nullptr;
};

class KeyButtonView : public WidgetView {
public:
    KeyButtonView(CommandButton& key, KeyButtonWidget* widget);

protected:
    void Apply(Aspect aspect) override;
};

// One menu of the menu bar and its items.
class MenuView {
public:
    MenuView(MenuItem& menu, QMenuBar* bar);
    ~MenuView();

private:
    struct ItemView : IControlView {
        ItemView(MenuItem& menuItem, QAction* qaction) : item(menuItem), action(qaction) {}
        void OnChanged(Aspect aspect) override;
        MenuItem& item;
        QPointer<QAction> action;
    };
    struct TitleView : IControlView {
        TitleView(MenuItem& menuItem, QMenu* qtMenu) : menu(menuItem), qmenu(qtMenu) {}
        void OnChanged(Aspect aspect) override;
        MenuItem& menu;
        QPointer<QMenu> qmenu;
    };
    MenuItem& menu_;
    std::unique_ptr<TitleView> title_;
    std::vector<std::unique_ptr<ItemView>> items_;
};

// --- the about box and the uninstall dialog ------------------------------------

// A label that reports clicks: the about box's link.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label that the user can click; a link shows blue and underlined.
class LinkLabelView : public LabelView {
public:
    LinkLabelView(Label& label, ClickLabel* widget);
};

// An image control: a picture of the skin's artwork that the user can click.
class ImageView : public WidgetView {
public:
    ImageView(Image& image, ClickLabel* widget);
};


}  // namespace tpb::qt
