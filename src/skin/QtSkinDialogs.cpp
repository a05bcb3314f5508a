// The about box, the uninstall dialog and the configuration chooser.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/Program.h"
#include "platform/Keys.h"
#include "skin/ButtonView.h"
#include "skin/CheckBoxView.h"
#include "skin/ClickLabel.h"
#include "skin/ContainerView.h"
#include "skin/ImageView.h"
#include "skin/LabelView.h"
#include "skin/LinkLabelView.h"
#include "skin/ListBoxView.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"

// The about box's artwork is compiled into the skin's library.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace tpb::qt {

namespace {

// A fixed dialog border with a title and a close button only.
constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Enter presses the button that has the focus, or else the default button;
// Esc presses the cancel button.
void DefaultAndCancel(FormWindow* window, CommandButton& defaultButton, CommandButton& cancelButton) {
    window->onKeyDown = [window, &defaultButton, &cancelButton](int keyCode, int) {
        if (keyCode == KeyCode::Escape) {
            cancelButton.UserClick();
        } else if (keyCode == KeyCode::Enter) {
            if (auto* focused = qobject_cast<QPushButton*>(window->focusWidget())) {
                focused->click();
            } else {
                defaultButton.UserClick();
            }
        }
    };
}

}  // namespace

void QtSkin::BuildAbout() {
    InitAboutResources();
    frmAbout& about = program_.about;
    aboutWindow_ = new FormWindow(about.Me, false, mainWindow_, DialogFlags);
    aboutWindow_->SetFixedBorder(true);
    aboutWindow_->setObjectName("frmAbout");
    accessibility_.AddWindow(aboutWindow_, QAccessible::Dialog);
    aboutWindow_->onClose = [&about](bool) {
        about.Form_Unload();
        return false;
    };
    DefaultAndCancel(aboutWindow_, about.cmdOk, about.cmdOk);
    QWidget* client = aboutWindow_->Client();
    Make<QLabel, LabelView>(about.lblProduct, client);
    Make<QLabel, LabelView>(about.lblCompany, client);
    auto* frame = Make<QGroupBox, ContainerView>(about.fraAbout, client);
    Make<QLabel, LabelView>(about.lblWordVersion, frame);
    Make<QLabel, LabelView>(about.lblVersion, frame);
    accessibility_.AddNamedAs(Make<ClickLabel, ImageView>(about.imgProductIcon, frame), QAccessible::Graphic,
                              about.lblProduct);
    accessibility_.AddNamedAs(Make<ClickLabel, ImageView>(about.imgCompanyIcon, frame), QAccessible::Graphic,
                              about.lblCompany);
    Make<ClickLabel, LinkLabelView>(about.lblWebLink, frame);
    Make<QLabel, LabelView>(about.lblTranslation, frame);
    Make<QPushButton, ButtonView>(about.cmdOk, client);
}

void QtSkin::BuildUninstall() {
    frmUninstall& uninstall = program_.uninstall;
    // Modal; as a dialog of the main window it stays out of the task bar.
    uninstallWindow_ = new FormWindow(uninstall.Me, false, mainWindow_, DialogFlags);
    uninstallWindow_->SetFixedBorder(true);
    uninstallWindow_->setWindowModality(Qt::ApplicationModal);
    uninstallWindow_->setObjectName("frmUninstall");
    accessibility_.AddWindow(uninstallWindow_, QAccessible::Dialog);
    uninstallWindow_->onClose = [&uninstall](bool) {
        uninstall.cmdCancel_Click();
        return false;
    };
    DefaultAndCancel(uninstallWindow_, uninstall.cmdCancel, uninstall.cmdCancel);
    QWidget* client = uninstallWindow_->Client();
    auto* frame = Make<QGroupBox, ContainerView>(uninstall.fraRemovalOptions, client);
    Make<QCheckBox, CheckBoxView>(uninstall.chkWillBeBack, frame);
    Make<QPushButton, ButtonView>(uninstall.cmdRemove, client);
    auto* cancel = Make<QPushButton, ButtonView>(uninstall.cmdCancel, client);
    cancel->setDefault(true);
}

// "Change Configuration": a fixed dialog border without minimize and
// maximize buttons; as a window of the main window it stays out of the task
// bar, and it blocks nothing.
void QtSkin::BuildSelectLC() {
    frmSelectLC& chooser = program_.selectLC;
    selectLCWindow_ =
        new FormWindow(chooser.Me, false, mainWindow_,
                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    selectLCWindow_->SetFixedBorder(true);
    selectLCWindow_->setObjectName("frmSelectLC");
    accessibility_.AddWindow(selectLCWindow_, QAccessible::Dialog);
    // Closing the window with its close button is Cancel.
    selectLCWindow_->onClose = [&chooser](bool) {
        chooser.cmdCancel_Click();
        return false;
    };
    DefaultAndCancel(selectLCWindow_, chooser.cmdOK, chooser.cmdCancel);
    QWidget* client = selectLCWindow_->Client();
    Make<QLabel, LabelView>(chooser.lblSelect, client);
    // The list is named by the label above it.
    Accessibility::NameWhenShownAs(Make<QListWidget, ListBoxView>(chooser.lstConfigurations, client),
                                   chooser.lblSelect);
    Make<QPushButton, ButtonView>(chooser.cmdOK, client)->setDefault(true);
    Make<QPushButton, ButtonView>(chooser.cmdCancel, client);
}

}  // namespace tpb::qt
