/*
 * Mirrors a TabStrip control in a QTabBar. The strip numbers its tabs from 1 and the bar from 0,
 * so each crossing adds or takes away one. Clicks and arrow keys on the bar reach the strip as
 * UserSelect. Apply rebuilds the captions or the current tab from the strip with the bar's signals
 * blocked, so that writing them does not come back as a user choice.
 */
#include "skin/TabStripView.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "skin/QtViews.h"

namespace tpb::qt {

TabStripView::TabStripView(TabStrip& strip, QTabBar* widget) : WidgetView(strip, widget), strip_(strip) {
    widget->setExpanding(false);
    widget->setDrawBase(true);
    QObject::connect(widget, &QTabBar::tabBarClicked, widget, [this](int index) {
        if (index >= 0) strip_.UserSelect(index + 1);
    });
    // The arrow keys on the focused strip choose a tab as a click does.
    QObject::connect(widget, &QTabBar::currentChanged, widget, [this](int index) {
        // Skips an index the strip already has selected, so a change that matches the strip does
        // not select it a second time.
        if (index >= 0 && index + 1 != strip_.SelectedIndex()) strip_.UserSelect(index + 1);
    });
}

void TabStripView::Apply(Aspect aspect) {
    auto* bar = static_cast<QTabBar*>(widget_.data());
    switch (aspect) {
        case Aspect::Items: {
            const QSignalBlocker block(bar);
            while (bar->count() > static_cast<int>(strip_.tabs.size())) bar->removeTab(bar->count() - 1);
            for (int i = 0; i < static_cast<int>(strip_.tabs.size()); ++i) {
                const QString text = MnemonicText(strip_.tabs[static_cast<std::size_t>(i)]);
                if (i < bar->count()) {
                    bar->setTabText(i, text);
                } else {
                    bar->addTab(text);
                }
            }
            // A SelectedIndex of 1 selects bar tab 0.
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

}  // namespace tpb::qt
