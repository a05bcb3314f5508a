/*
 * Mirrors a ListBox in a single-selection QListWidget: the user's row goes to UserSelect, and
 * Apply rebuilds the items or moves the row on a change.
 */
#include "skin/ListBoxView.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

ListBoxView::ListBoxView(ListBox& list, QListWidget* widget) : WidgetView(list, widget), list_(list) {
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setUniformItemSizes(true);
    QObject::connect(widget, &QListWidget::currentRowChanged, widget, [this](int row) { list_.UserSelect(row); });
}

void ListBoxView::Apply(Aspect aspect) {
    auto* widget = static_cast<QListWidget*>(widget_.data());
    switch (aspect) {
        case Aspect::Items: {
            // Blocked because clearing and refilling move the current row, which would otherwise
            // call UserSelect with rows the user never chose; the same holds below.
            const QSignalBlocker block(widget);
            widget->clear();
            for (const std::string& item : list_.Items()) widget->addItem(ToQString(item));
            widget->setCurrentRow(list_.ListIndex());
            break;
        }
        case Aspect::Value: {
            const QSignalBlocker block(widget);
            widget->setCurrentRow(list_.ListIndex());
            break;
        }
        default: WidgetView::Apply(aspect);
    }
}

}  // namespace tpb::qt
