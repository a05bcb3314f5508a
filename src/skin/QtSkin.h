// Builds the real windows of the designer over the program's controls and
// connects the user's input to the program's handlers.
#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "skin/Accessibility.h"
#include "skin/FormWindow.h"
#include "skin/HeldKeys.h"
#include "skin/KeyButtonWidget.h"
#include "skin/MenuView.h"
#include "skin/QtViews.h"
#include "skin/WidgetView.h"

class QTabBar;

namespace tpb {
class Program;
}

namespace tpb::qt {

class QtPlatform;

class QtSkin {
public:
    QtSkin(Program& program, QtPlatform& platform);
    ~QtSkin();
    QtSkin(const QtSkin&) = delete;
    QtSkin& operator=(const QtSkin&) = delete;

    FormWindow* MainWindow() const { return mainWindow_; }
    FormWindow* DesignerWindow() const { return designerWindow_; }
    FormWindow* SplashWindow() const { return splashWindow_; }
    // The dialogs are built the first time the program uses them; asking
    // for one builds it.
    FormWindow* SelectLCWindow();
    FormWindow* AboutWindow();
    FormWindow* UninstallWindow();
    QWidget* Surface() const { return surface_; }
    QWidget* KeyWidget(int key) const;
    QWidget* CheckBoxWidget(int key) const;
    QTabBar* TabBar() const { return tabBar_; }
    QWidget* PageWidget(int index) const;
    // A control's widget, by the control.
    QWidget* WidgetOf(const Control& control) const;
    // The system asked the program to end (SIGTERM, SIGINT): it ends as when
    // its main window is closed, but without asking; unsaved changes go to a
    // recovery copy.
    void EndFromOutside();
    // The display went away under the program, which Qt ends right after:
    // unsaved changes go to a recovery copy at once, with no window touched.
    void EndAfterDisplayLost();
    // Marks both windows' captions modified while the layout has unsaved
    // changes.
    void ShowModified();

private:
    // The name of a recovery copy: the time and the process.
    static std::string RecoveryName();
    void BuildMainWindow();
    // A layout file dropped onto the window opens as Open opens it.
    void AcceptLayoutDrops(FormWindow& window);
    // The main window's pages, in the order their widgets stack and take
    // the focus.
    void BuildKeysPages();
    void BuildSelectPage();
    void BuildGroupTools(QWidget* select);
    void BuildAdvancedPage();
    void BuildSizingPage();
    void BuildDesigner();
    void BuildSplash();
    void BuildSelectLC();
    // The about box and the uninstall dialog (QtSkinDialogs.cpp).
    void BuildAbout();
    void BuildUninstall();
    // Makes a widget of the given kind on parent, names it after the control
    // (tests and accessibility find it by that name) and shows the control
    // in it through a view of the given kind.
    template <typename Widget, typename View, typename ControlType, typename... ViewArgs>
    Widget* Make(ControlType& control, QWidget* parent, ViewArgs&&... viewArgs);
    // The same for a widget that the builder made itself: one that needs
    // more than its parent, or settings before it shows the control.
    template <typename View, typename Widget, typename ControlType, typename... ViewArgs>
    Widget* Show(ControlType& control, Widget* widget, ViewArgs&&... viewArgs);
    // Builds a dialog's window, if it is still waiting, and answers it.
    FormWindow* Built(const Form& form, FormWindow* const& window);

    struct PendingWindow;
    Program& program_;
    QtPlatform& platform_;
    // Every key handler of the windows sees a held key once.
    HeldKeys heldKeys_;
    FormWindow* mainWindow_ = nullptr;
    FormWindow* designerWindow_ = nullptr;
    FormWindow* splashWindow_ = nullptr;
    FormWindow* selectLCWindow_ = nullptr;
    FormWindow* aboutWindow_ = nullptr;
    FormWindow* uninstallWindow_ = nullptr;
    QWidget* surface_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    std::vector<std::unique_ptr<WidgetView>> views_;
    std::vector<std::unique_ptr<MenuView>> menus_;
    std::vector<std::unique_ptr<PendingWindow>> pending_;
    std::vector<QWidget*> keyWidgets_;
    std::vector<QWidget*> checkBoxWidgets_;
    std::vector<QWidget*> pageWidgets_;
    KeyMouseSink keySink_;
    // Names and roles of the widgets the toolkit cannot describe itself.
    Accessibility accessibility_;
};

template <typename Widget, typename View, typename ControlType, typename... ViewArgs>
Widget* QtSkin::Make(ControlType& control, QWidget* parent, ViewArgs&&... viewArgs) {
    return Show<View>(control, new Widget(parent), std::forward<ViewArgs>(viewArgs)...);
}

template <typename View, typename Widget, typename ControlType, typename... ViewArgs>
Widget* QtSkin::Show(ControlType& control, Widget* widget, ViewArgs&&... viewArgs) {
    widget->setObjectName(ObjectNameOf(control));
    auto view = std::make_unique<View>(control, widget, std::forward<ViewArgs>(viewArgs)...);
    View* raw = view.get();
    views_.push_back(std::move(view));
    raw->SyncAll();
    return widget;
}

}  // namespace tpb::qt
