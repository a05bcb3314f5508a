/*
 * Declares the views of one menu: a TitleView for the menu's own caption and one ItemView per
 * item, each attached to its MenuItem and owned here.
 */
#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/controls/MenuItem.h"

class QMenuBar;

namespace tpb::qt {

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
        // QPointer turns null if Qt deletes the action, and OnChanged then does nothing.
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

}  // namespace tpb::qt
