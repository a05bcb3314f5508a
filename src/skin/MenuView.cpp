#include "skin/MenuView.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

namespace {

QString ItemText(const MenuItem& item) { return MnemonicText(item.Caption()); }

// The item's tooltip, also shown in a status bar; none when empty.
void SetActionTip(QAction* action, const MenuItem& item) {
    action->setToolTip(PlainToolTip(item.ToolTipText()));
    action->setStatusTip(ToQString(item.ToolTipText()));
}

}  // namespace

MenuView::MenuView(MenuItem& menu, QMenuBar* bar) : menu_(menu) {
    QMenu* qmenu = bar->addMenu(MnemonicText(menu.Caption()));
    title_ = std::make_unique<TitleView>(menu, qmenu);
    menu.AttachView(title_.get());
    // Items that carry a tooltip (a recent file's full path) show it.
    qmenu->setToolTipsVisible(true);
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [&menu] {
        if (menu.Opening) menu.Opening();
    });
    for (MenuItem* item : menu.items) {
        QAction* action = item->separator ? qmenu->addSeparator() : qmenu->addAction(ItemText(*item));
        action->setCheckable(item->checkable);
        action->setChecked(item->Checked());
        action->setEnabled(item->Enabled());
        action->setVisible(item->Visible());
        SetActionTip(action, *item);
        if (!item->shortcut.empty()) {
            action->setShortcut(QKeySequence(QString::fromStdString(item->shortcut), QKeySequence::PortableText));
            // The layout window has no menu of its own to carry it.
            action->setShortcutContext(Qt::ApplicationShortcut);
        } else if (!item->shortcutHint.empty()) {
            // A key the window acts on itself, when it is let go: the item
            // shows it, and tells a screen reader, but takes it only while
            // its own menu is open, where the window does not see it.
            action->setShortcut(QKeySequence(QString::fromStdString(item->shortcutHint), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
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
        case Aspect::Caption: action->setText(ItemText(item)); break;
        case Aspect::Value: action->setChecked(item.Checked()); break;
        case Aspect::Enabled: action->setEnabled(item.Enabled()); break;
        case Aspect::Visible: action->setVisible(item.Visible()); break;
        case Aspect::ToolTip: SetActionTip(action, item); break;
        default: break;
    }
}

void MenuView::TitleView::OnChanged(Aspect aspect) {
    if (qmenu == nullptr) return;
    switch (aspect) {
        case Aspect::Caption: qmenu->setTitle(MnemonicText(menu.Caption())); break;
        case Aspect::Enabled: qmenu->setEnabled(menu.Enabled()); break;
        case Aspect::Visible: qmenu->menuAction()->setVisible(menu.Visible()); break;
        default: break;
    }
}

}  // namespace tpb::qt
