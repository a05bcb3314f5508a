// The about box, the uninstall dialog and the configuration chooser.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/Program.h"
#include "platform/Keys.h"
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
    aboutWindow_->onClose = [&about](bool) {
        about.Form_Unload();
        return false;
    };
    DefaultAndCancel(aboutWindow_, about.cmdOk, about.cmdOk);
    QWidget* client = aboutWindow_->Client();
    auto named = [](QWidget* widget, const Control& control) {
        widget->setObjectName(ToQString(control.Name()));
        return widget;
    };
    Add<LabelView>(about.lblProduct, static_cast<QLabel*>(named(new QLabel(client), about.lblProduct)));
    Add<LabelView>(about.lblCompany, static_cast<QLabel*>(named(new QLabel(client), about.lblCompany)));
    auto* frame = static_cast<QGroupBox*>(named(new QGroupBox(client), about.fraAbout));
    Add<ContainerView>(about.fraAbout, frame);
    Add<LabelView>(about.lblWordVersion, static_cast<QLabel*>(named(new QLabel(frame), about.lblWordVersion)));
    Add<LabelView>(about.lblVersion, static_cast<QLabel*>(named(new QLabel(frame), about.lblVersion)));
    Add<ImageView>(about.imgProductIcon, static_cast<ClickLabel*>(named(new ClickLabel(frame), about.imgProductIcon)));
    Add<ImageView>(about.imgCompanyIcon, static_cast<ClickLabel*>(named(new ClickLabel(frame), about.imgCompanyIcon)));
    Add<LinkLabelView>(about.lblWebLink, static_cast<ClickLabel*>(named(new ClickLabel(frame), about.lblWebLink)));
    Add<LabelView>(about.lblTranslation, static_cast<QLabel*>(named(new QLabel(frame), about.lblTranslation)));
    Add<ButtonView>(about.cmdOk, static_cast<QPushButton*>(named(new QPushButton(client), about.cmdOk)));
}

void QtSkin::BuildUninstall() {
    frmUninstall& uninstall = program_.uninstall;
    // Modal; as a dialog of the main window it stays out of the task bar.
    uninstallWindow_ = new FormWindow(uninstall.Me, false, mainWindow_, DialogFlags);
    uninstallWindow_->SetFixedBorder(true);
    uninstallWindow_->setWindowModality(Qt::ApplicationModal);
    uninstallWindow_->setObjectName("frmUninstall");
    uninstallWindow_->onClose = [&uninstall](bool) {
        uninstall.cmdCancel_Click();
        return false;
    };
    DefaultAndCancel(uninstallWindow_, uninstall.cmdCancel, uninstall.cmdCancel);
    QWidget* client = uninstallWindow_->Client();
    auto* frame = new QGroupBox(client);
    frame->setObjectName("fraRemovalOptions");
    Add<ContainerView>(uninstall.fraRemovalOptions, frame);
    auto* willBeBack = new QCheckBox(frame);
    willBeBack->setObjectName("chkWillBeBack");
    Add<CheckBoxView>(uninstall.chkWillBeBack, willBeBack);
    auto* remove = new QPushButton(client);
    remove->setObjectName("cmdRemove");
    Add<ButtonView>(uninstall.cmdRemove, remove);
    auto* cancel = new QPushButton(client);
    cancel->setObjectName("cmdCancel");
    Add<ButtonView>(uninstall.cmdCancel, cancel);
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
    // Closing the window with its close button is Cancel.
    selectLCWindow_->onClose = [&chooser](bool) {
        chooser.cmdCancel_Click();
        return false;
    };
    DefaultAndCancel(selectLCWindow_, chooser.cmdOK, chooser.cmdCancel);
    QWidget* client = selectLCWindow_->Client();
    auto* label = new QLabel(client);
    label->setObjectName("lblSelect");
    Add<LabelView>(chooser.lblSelect, label);
    auto* list = new QListWidget(client);
    list->setObjectName("lstConfigurations");
    Add<ListBoxView>(chooser.lstConfigurations, list);
    auto* ok = new QPushButton(client);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    Add<ButtonView>(chooser.cmdOK, ok);
    auto* cancel = new QPushButton(client);
    cancel->setObjectName("cmdCancel");
    Add<ButtonView>(chooser.cmdCancel, cancel);
}

}  // namespace tpb::qt
