#include "skin/QtSkin.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "app/Program.h"
#include "skin/ButtonView.h"
#include "skin/CheckBoxView.h"
#include "skin/ContainerView.h"
#include "skin/KeyButtonView.h"
#include "skin/LabelView.h"
#include "skin/OptionButtonView.h"
#include "skin/ProgressBarView.h"
#include "skin/QtPlatform.h"
#include "skin/ScrollBarView.h"
#include "skin/SelectBoxWidget.h"
#include "skin/SurfaceWidget.h"
#include "skin/TabStripView.h"
#include "skin/WindowKeys.h"

namespace tpb::qt {

namespace {

// Passes the tab strip's key releases to its handler.
class TabKeyFilter : public QObject {
public:
    TabKeyFilter(frmSelectKeys& main, QObject* parent) : QObject(parent), main_(main) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) NoteKeyPress(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) {
                const int shift = ShiftOfRelease(key);
                auto* widget = qobject_cast<QWidget*>(watched);
                if (widget == nullptr || !KeyReleaseBlocked(widget, key))
                    main_.TabStrip1_KeyUp(KeyCodeOf(key->key()), shift);
            }
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmSelectKeys& main_;
};

// The splash's background: a soft blue gradient with a keyboard's rows. A
// paint draws only what it must: on every step of start-up the progress bar
// repaints, and with it the strip of background under the bar.
class SplashBackground : public QWidget {
public:
    explicit SplashBackground(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override {
        const QRect area = event->rect();
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, QColor(214, 226, 244));
        g.setColorAt(1, QColor(150, 176, 218));
        // In bands of fewer than 96 lines of pixels: the toolkit shares a
        // taller fill out among helper threads, which it starts for the
        // purpose, and starting them costs more than this small fill.
        const int band = std::max(1, static_cast<int>(90 / devicePixelRatioF()));
        for (int top = area.top(); top <= area.bottom(); top += band) {
            p.fillRect(QRect(area.left(), top, area.width(), std::min(band, area.bottom() - top + 1)), g);
        }
        // Every key is the same translucent rounded square: it is drawn once
        // and copied to its places, which is much cheaper than drawing 54
        // outlined shapes.
        const int side = std::max(8, width() / 22);
        const qreal ratio = devicePixelRatioF();
        if (key_.isNull() || key_.deviceIndependentSize() != QSizeF(side + 1, side + 1) ||
            key_.devicePixelRatio() != ratio) {
            key_ = Key(side, ratio);
        }
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 18; ++col) {
                const QPoint at(col * (side + 4) + row * side / 2 + 6, height() - (row + 1) * (side + 4) - 4);
                if (area.intersects(QRect(at, QSize(side + 1, side + 1)))) p.drawPixmap(at, key_);
            }
        }
    }

private:
    // One key of the background, its outline included, on a clear ground.
    static QPixmap Key(int side, qreal ratio) {
        QPixmap key(QSize(side + 1, side + 1) * ratio);
        key.setDevicePixelRatio(ratio);
        key.fill(Qt::transparent);
        QPainter p(&key);
        p.setPen(QColor(255, 255, 255, 90));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRect(0, 0, side, side), 2, 2);
        return key;
    }

    QPixmap key_;
};

// An option button whose caption wraps onto more lines, as the narrow
// method options of Expand Keys need.
class WrappingRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString text = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_RadioButton, opt);
        const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // The access key's letter is underlined, its "&" not shown.
        p.drawText(textRect, Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignVCenter | Qt::AlignLeft, text);
    }
};

}  // namespace

// Stands in for a dialog's window until the program first needs the window:
// to show it, or to place or size it. Then it builds the window, which takes
// its place on the form, and passes on what the form asked. The form and its
// controls keep their state themselves, and the controls' views take all of
// it when they are made; the form's own changes made meanwhile are noted here
// and given to the window once it is there. Most runs never open the
// dialogs, and start-up does not pay for them.
struct QtSkin::PendingWindow : IWindowView {
    PendingWindow(Form& pendingForm, QtSkin& owner, void (QtSkin::*builder)())
        : form(pendingForm), skin(owner), build(builder) {
        form.AttachWindow(this);
    }
    ~PendingWindow() override {
        if (form.WindowView() == this) form.AttachWindow(nullptr);
    }
    PendingWindow(const PendingWindow&) = delete;
    PendingWindow& operator=(const PendingWindow&) = delete;

    IWindowView* Window() {
        if (!built) {
            built = true;
            (skin.*build)();
            for (Aspect aspect : changed) form.WindowView()->OnChanged(aspect);
            changed.clear();
        }
        return form.WindowView();
    }
    void OnChanged(Aspect aspect) override {
        if (aspect == Aspect::Visible && form.Visible()) {
            Window()->OnChanged(aspect);
        } else if (std::find(changed.begin(), changed.end(), aspect) == changed.end()) {
            changed.push_back(aspect);
        }
    }
    WindowGeometry RequestGeometry(float left, float top, float width, float height) override {
        return Window()->RequestGeometry(left, top, width, height);
    }
    WindowGeometry RequestClientSize(float clientWidth, float clientHeight) override {
        return Window()->RequestClientSize(clientWidth, clientHeight);
    }
    void SetUpdatesEnabled(bool enabled) override { Window()->SetUpdatesEnabled(enabled); }

    Form& form;
    QtSkin& skin;
    void (QtSkin::*build)();
    bool built = false;
    std::vector<Aspect> changed;
};

QtSkin::QtSkin(Program& program, QtPlatform& platform)
    : program_(program), platform_(platform), accessibility_(program.messages) {
    // Every tooltip: black text on pale yellow.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, ToQColor(ToolTipColors::Back));
    tips.setColor(QPalette::ToolTipText, ToQColor(ToolTipColors::Text));
    tips.setColor(QPalette::Window, ToQColor(ToolTipColors::Back));
    tips.setColor(QPalette::WindowText, ToQColor(ToolTipColors::Text));
    QToolTip::setPalette(tips);
    WatchMenuKeys();
    BuildMainWindow();
    BuildDesigner();
    BuildSplash();
    pending_.push_back(std::make_unique<PendingWindow>(program_.selectLC.Me, *this, &QtSkin::BuildSelectLC));
    pending_.push_back(std::make_unique<PendingWindow>(program_.about.Me, *this, &QtSkin::BuildAbout));
    pending_.push_back(std::make_unique<PendingWindow>(program_.uninstall.Me, *this, &QtSkin::BuildUninstall));
    platform_.SetDialogParent(mainWindow_);
    // Unsaved changes show in both windows' captions, for the eye and for a
    // screen reader, which reads the caption: checked whenever the program
    // is about to wait for the user and whenever it wakes.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, mainWindow_, [this] { ShowModified(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, mainWindow_, [this] { ShowModified(); });
    }
    ShowModified();
    KeepLayoutWindowBelowMainWindow(mainWindow_, designerWindow_);
    KeepShortcutsInActiveWindow();
}

void QtSkin::ShowModified() {
    const bool changed = program_.doc.Changed;
    for (QWidget* window : {static_cast<QWidget*>(mainWindow_), static_cast<QWidget*>(designerWindow_)}) {
        if (window != nullptr && window->isWindowModified() != changed) window->setWindowModified(changed);
    }
}

FormWindow* QtSkin::Built(const Form& form, FormWindow* const& window) {
    for (const auto& pending : pending_) {
        if (&pending->form == &form) pending->Window();
    }
    return window;
}

FormWindow* QtSkin::SelectLCWindow() { return Built(program_.selectLC.Me, selectLCWindow_); }
FormWindow* QtSkin::AboutWindow() { return Built(program_.about.Me, aboutWindow_); }
FormWindow* QtSkin::UninstallWindow() { return Built(program_.uninstall.Me, uninstallWindow_); }

void QtSkin::EndFromOutside() {
    // A dialog that waits for the user cannot be answered any more: it is
    // dismissed as with Esc, and the program ends once its command returns.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QTimer::singleShot(0, mainWindow_, [this] { EndFromOutside(); });
        return;
    }
    // A sizing command that waits for the user is answered as if the user
    // ended the resizing and then declined the size.
    if (program_.designer.State().SizingInProgress()) {
        program_.designer.State().NoteSizingKeyDown();
        program_.designer.EndManualSizingWait();
        QTimer::singleShot(0, mainWindow_, [this] { EndFromOutside(); });
        return;
    }
    // Never in the middle of reading a layout or switching its display.
    if (program_.doc.LoadingLayout || program_.designer.State().ModeChangeInProgress()) {
        QTimer::singleShot(20, mainWindow_, [this] { EndFromOutside(); });
        return;
    }
    program_.main.EndWithoutAsking(RecoveryName());
}

std::string QtSkin::RecoveryName() {
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss") +
                          QString("-%1").arg(QCoreApplication::applicationPid());
    return FromQString(stamp);
}

void QtSkin::EndAfterDisplayLost() {
    platform_.DisplayLost();
    // The windows went with the display. The forms and controls go on
    // without them, as they do in the core's own tests, so that writing the
    // copy asks nothing of the window system.
    views_.clear();
    menus_.clear();
    for (Form* form : {&program_.main.Me, &program_.designer.Me, &program_.splash.Me, &program_.selectLC.Me,
                       &program_.about.Me, &program_.uninstall.Me}) {
        form->AttachWindow(nullptr);
    }
    // A layout half read or half rescaled is not worth keeping; its file, or
    // the layout before it, is still whole.
    if (program_.doc.LoadingLayout || program_.designer.State().ModeChangeInProgress()) {
        platform_.LogError("the display was lost while the layout was being read or rescaled; no copy was written");
        return;
    }
    program_.main.EndWithoutAsking(RecoveryName());
}

QtSkin::~QtSkin() {
    views_.clear();
    menus_.clear();
    delete selectLCWindow_;
    delete splashWindow_;
    delete aboutWindow_;
    delete uninstallWindow_;
    delete designerWindow_;
    delete mainWindow_;
}

QWidget* QtSkin::KeyWidget(int key) const {
    return key >= 0 && key < static_cast<int>(keyWidgets_.size()) ? keyWidgets_[static_cast<std::size_t>(key)]
                                                                  : nullptr;
}

QWidget* QtSkin::CheckBoxWidget(int key) const {
    return key >= 0 && key < static_cast<int>(checkBoxWidgets_.size()) ? checkBoxWidgets_[static_cast<std::size_t>(key)]
                                                                       : nullptr;
}

QWidget* QtSkin::WidgetOf(const Control& control) const {
    for (const auto& view : views_) {
        if (static_cast<const IControlView*>(view.get()) == control.View()) return view->Widget();
    }
    return nullptr;
}

QWidget* QtSkin::PageWidget(int index) const {
    return index >= 0 && index < static_cast<int>(pageWidgets_.size()) ? pageWidgets_[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

void QtSkin::AcceptLayoutDrops(FormWindow& window) {
    frmSelectKeys& main = program_.main;
    window.AcceptFileDrops(TakesDroppedFile,
                           [&main](const std::vector<std::string>& paths) { main.OpenDroppedFiles(paths); });
}

void QtSkin::BuildMainWindow() {
    frmSelectKeys& main = program_.main;
    // A fixed border with a minimize button and no maximize button.
    mainWindow_ = new FormWindow(main.Me, true, nullptr,
                                 Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    mainWindow_->SetFixedBorder(true);
    // Its 118 key boxes are switched off and on again while a file is read.
    mainWindow_->HoldLooksWhenLocked();
    mainWindow_->setObjectName("frmSelectKeys");
    accessibility_.AddWindow(mainWindow_, QAccessible::Window);
    mainWindow_->onClose = [&main](bool) { return main.Form_QueryUnload(); };
    mainWindow_->onKeyUp = [&main](int keyCode, int shift) { main.Form_KeyUp(keyCode, shift); };
    AcceptLayoutDrops(*mainWindow_);
    for (MenuItem* menu : main.MenuBar) menus_.push_back(std::make_unique<MenuView>(*menu, mainWindow_->MenuBar()));

    BuildKeysPages();
    BuildSelectPage();
    BuildAdvancedPage();
    BuildSizingPage();
}

// The pages, the tab strip over them and the keys' check boxes.
void QtSkin::BuildKeysPages() {
    frmSelectKeys& main = program_.main;
    QWidget* client = mainWindow_->Client();
    for (int i = 0; i < PageCount; ++i) {
        QWidget* page = Make<QWidget, ContainerView>(main.Page[static_cast<std::size_t>(i)], client);
        // The pages' widgets are counted from 1, as the tabs are.
        page->setObjectName(QString("Page%1").arg(i + 1));
        pageWidgets_.push_back(page);
    }
    tabBar_ = Make<QTabBar, TabStripView>(main.TabStrip1, client);
    tabBar_->installEventFilter(new TabKeyFilter(main, tabBar_));
    tabBar_->raise();
    for (int i = 0; i < PageCount; ++i) accessibility_.AddPage(pageWidgets_[static_cast<std::size_t>(i)], tabBar_, i);

    auto* extended = Make<QGroupBox, ContainerView>(main.fraExtended, pageWidgets_[Pages::Additional - 1]);
    checkBoxWidgets_.resize(CheckBoxCount);
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        Container& container = main.CheckBoxContainer(k);
        QWidget* parent = &container == &main.fraExtended ? static_cast<QWidget*>(extended)
                                                          : pageWidgets_[static_cast<std::size_t>(container.Index())];
        CheckBox& box = main.chkKey[static_cast<std::size_t>(k)];
        checkBoxWidgets_[static_cast<std::size_t>(k)] =
            Make<QPushButton, CheckBoxView>(box, parent, CheckBoxView::CaptionKind::Literal);
        accessibility_.AddKeyCheckBox(checkBoxWidgets_[static_cast<std::size_t>(k)], box, k);
    }
}

// "Select and Modify Keys".
void QtSkin::BuildSelectPage() {
    frmSelectKeys& main = program_.main;
    QWidget* select = pageWidgets_[Pages::Select - 1];
    Make<QPushButton, CheckBoxView>(main.Selection, select);
    Make<QPushButton, CheckBoxView>(main.SelectionAll, select);
    for (OptionButton& o : main.optTemplate) Make<QRadioButton, OptionButtonView>(o, select);
    BuildGroupTools(select);
}

// "Advanced Options".
void QtSkin::BuildAdvancedPage() {
    frmSelectKeys& main = program_.main;
    QWidget* advanced = pageWidgets_[Pages::Advanced - 1];
    std::vector<QLabel*> spacing;
    for (Label& l : main.lblSpacing) spacing.push_back(Make<QLabel, LabelView>(l, advanced));
    for (Label& l : main.lblSpace) Make<QLabel, LabelView>(l, advanced);
    // Each of the three settings is named by the label that explains it.
    spacing[0]->setBuddy(Make<QScrollBar, ScrollBarView>(main.hscSpaceX, advanced));
    spacing[1]->setBuddy(Make<QScrollBar, ScrollBarView>(main.hscSpaceY, advanced));
    for (OptionButton& o : main.AutoSpace) Make<QRadioButton, OptionButtonView>(o, advanced);
    Make<QLabel, LabelView>(main.lblNear, advanced);
    Make<QLabel, LabelView>(main.lblFar, advanced);
    auto* slider = new QSlider(advanced);
    slider->setTickPosition(QSlider::TicksBelow);
    Show<ScrollBarView>(main.sldNear, slider);
    spacing[2]->setBuddy(slider);
    Make<QPushButton, ButtonView>(main.cmdReset, advanced);
    // The explanations above the bars and the slider carry their access keys.
    const std::pair<Label*, Control*> buddies[] = {{&main.lblSpacing[0], &main.hscSpaceX},
                                                   {&main.lblSpacing[1], &main.hscSpaceY},
                                                   {&main.lblSpacing[2], &main.sldNear}};
    for (const auto& [label, buddy] : buddies) {
        if (auto* text = qobject_cast<QLabel*>(WidgetOf(*label))) text->setBuddy(WidgetOf(*buddy));
    }
}

// "Layout Sizing".
void QtSkin::BuildSizingPage() {
    frmSelectKeys& main = program_.main;
    QWidget* sizing = pageWidgets_[Pages::Sizing - 1];
    auto* manual = Make<QGroupBox, ContainerView>(main.fraManual, sizing);
    for (CommandButton& b : main.cmdOptionsSize) Make<QPushButton, ButtonView>(b, manual);
    auto* show = Make<QGroupBox, ContainerView>(main.fraShow, sizing);
    for (OptionButton& o : main.chkShow) Make<QRadioButton, OptionButtonView>(o, show);
    auto* automatic = Make<QGroupBox, ContainerView>(main.fraAutomatic, sizing);
    for (int i = 1; i <= 3; ++i) {
        Make<QCheckBox, CheckBoxView>(main.chkOptionsSize[static_cast<std::size_t>(i)], automatic);
    }
    Make<QPushButton, ButtonView>(main.cmdCritical, automatic);
}

// The group tools of "Select and Modify Keys": captioned push buttons under
// their labels, and the Expand Keys frame with its method options.
void QtSkin::BuildGroupTools(QWidget* select) {
    frmSelectKeys& main = program_.main;
    Make<QLabel, LabelView>(main.lblAlignEdges, select);
    for (CommandButton& b : main.Align) Make<QPushButton, ButtonView>(b, select);
    Make<QLabel, LabelView>(main.lblAdjustSize, select);
    for (CommandButton& b : main.Adjust) Make<QPushButton, ButtonView>(b, select);
    Make<QLabel, LabelView>(main.lblCompressSpace, select);
    for (CommandButton& b : main.SpaceAlign) Make<QPushButton, ButtonView>(b, select);
    auto* expand = Make<QGroupBox, ContainerView>(main.fraExpand, select);
    accessibility_.AddNamedAs(expand, QAccessible::Grouping, main.lblExpandKeys);
    Make<QLabel, LabelView>(main.lblExpandKeys, expand);
    for (CommandButton& b : main.SpaceFill) Make<QPushButton, ButtonView>(b, expand);
    Make<QLabel, LabelView>(main.lblExpandMethod, expand);
    for (OptionButton& o : main.optFillRow) Make<WrappingRadioButton, OptionButtonView>(o, expand);
}

void QtSkin::BuildDesigner() {
    frmDesigner& designer = program_.designer;
    // A sizable tool window without close, minimize or maximize buttons; as
    // a tool window of the main window it stays out of the task bar.
    designerWindow_ =
        new FormWindow(designer.Me, true, mainWindow_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    designerWindow_->setObjectName("frmDesigner");
    accessibility_.AddWindow(designerWindow_, QAccessible::Window);
    // The user cannot close the layout window. When the program is asked
    // to quit (the session ends), the main window decides for both, asking
    // about unsaved changes; the layout window never holds a quit up.
    designerWindow_->onKeyDown = [&designer](int keyCode, int shift) { designer.Form_KeyDown(keyCode, shift); };
    designerWindow_->onKeyUp = [&designer](int keyCode, int shift) { designer.Form_KeyUp(keyCode, shift); };
    designerWindow_->onClose = [this](bool spontaneous) {
        if (spontaneous) return true;
        return mainWindow_->isVisible() && !mainWindow_->close();
    };
    menus_.push_back(std::make_unique<MenuView>(designer.mnuUndoMenu, designerWindow_->MenuBar()));
    AcceptLayoutDrops(*designerWindow_);

    auto* surface = Make<SurfaceWidget, ContainerView>(designer.Frame, designerWindow_->Client());
    surface->down = [&designer](int button, int shift, float x, float y) {
        designer.Frame_MouseDown(button, shift, x, y);
    };
    surface->move = [&designer](int button, int shift, float x, float y) {
        designer.Frame_MouseMove(button, shift, x, y);
    };
    surface->up = [&designer](int button, int shift, float x, float y) { designer.Frame_MouseUp(button, shift, x, y); };
    surface_ = surface;
    keySink_.down = [&designer](int key, int button, int shift, float x, float y) {
        designer.ctlcmdkeys_MouseDown(key, button, shift, x, y);
    };
    keySink_.move = [&designer](int key, int button, int shift, float x, float y) {
        designer.ctlcmdkeys_MouseMove(key, button, shift, x, y);
    };
    keySink_.up = [&designer](int key, int button, int shift, float x, float y) {
        designer.ctlcmdkeys_MouseUp(key, button, shift, x, y);
    };
    keySink_.keyDown = [&designer](int key, int keyCode, int shift) {
        designer.ctlcmdkeys_KeyDown(key, keyCode, shift);
    };
    keySink_.keyUp = [&designer](int key, int keyCode, int shift) { designer.ctlcmdkeys_KeyUp(key, keyCode, shift); };
    keySink_.dropOnKey = [&designer](int target, int source, float x, float y) {
        designer.ctlcmdkeys_DragDrop(target, source, x, y);
    };
    keySink_.dropOnSurface = [&designer](int source, float x, float y) { designer.Frame_DragDrop(source, x, y); };
    keySink_.dragging = [&designer](int key) {
        return designer.State().DragInProgress() && designer.CapturedKey == key;
    };
    keySink_.dragEnded = [&designer] { designer.State().EndDrag(); };
    keyWidgets_.resize(KeyCount);
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        CommandButton& key = designer.ctlcmdkeys[static_cast<std::size_t>(k)];
        keyWidgets_[static_cast<std::size_t>(k)] =
            Show<KeyButtonView>(key, new KeyButtonWidget(key, k, surface_, &keySink_));
        accessibility_.AddLayoutKey(keyWidgets_[static_cast<std::size_t>(k)], key, k);
    }
    accessibility_.AddLayoutSurface(surface_);
    accessibility_.AddSelectBox(Make<SelectBoxWidget, ContainerView>(designer.SelectBox, surface_));
}

void QtSkin::BuildSplash() {
    frmSplash& splash = program_.splash;
    splashWindow_ = new FormWindow(splash.Me, false, mainWindow_, Qt::SplashScreen | Qt::FramelessWindowHint);
    splashWindow_->setObjectName("frmSplash");
    // A splash has no title bar and no task-bar entry to show an icon in.
    splashWindow_->setWindowIcon(QIcon());
    auto* background = new SplashBackground(splashWindow_->Client());
    background->setGeometry(0, 0, PxX(SplashClientWidth), PxY(SplashClientHeight));
    Make<QLabel, LabelView>(splash.lblTitle, background);
    Make<QLabel, LabelView>(splash.lblCompany, background);
    Make<QLabel, LabelView>(splash.lblLoading, background);
    auto* bar = new QProgressBar(background);
    // The classic flat bar, drawn with plain rectangles.
    if (QStyle* blocks = QStyleFactory::create("Windows")) {
        blocks->setParent(bar);
        bar->setStyle(blocks);
    }
    Show<ProgressBarView>(splash.ProgressBar1, bar);
}

}  // namespace tpb::qt
