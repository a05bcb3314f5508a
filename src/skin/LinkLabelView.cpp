/*
 * Shows a clickable Label: each click on the widget calls the label's UserClick, and a label
 * marked as a link turns blue and underlined.
 */
#include "skin/LinkLabelView.h"

#include "skin/ClickLabel.h"

namespace tpb::qt {

LinkLabelView::LinkLabelView(Label& label, ClickLabel* widget) : LabelView(label, widget) {
    widget->clicked = [&label] { label.UserClick(); };
    if (label.link) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        widget->setPalette(palette);
        widget->setStyleSheet("text-decoration: underline;");
    }
}

}  // namespace tpb::qt
