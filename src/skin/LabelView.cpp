/*
 * Shows a Label in a QLabel: the constructor sets the fixed look once, and Apply rewrites the text
 * on a caption change, passing every other aspect to WidgetView.
 */
#include "skin/LabelView.h"

#include <QLabel>

#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

LabelView::LabelView(Label& label, QLabel* widget) : WidgetView(label, widget) {
    widget->setTextFormat(Qt::PlainText);
    widget->setWordWrap(label.wordWrap);
    // Text always sits at the top, so Center adds AlignHCenter only.
    Qt::Alignment align = Qt::AlignTop;
    switch (label.alignment) {
        case Label::Align::Left: align |= Qt::AlignLeft; break;
        case Label::Align::Right: align |= Qt::AlignRight; break;
        case Label::Align::Center: align |= Qt::AlignHCenter; break;
    }
    widget->setAlignment(align);
    if (label.bordered) widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (label.opaque) {
        widget->setAutoFillBackground(true);
        QPalette p = widget->palette();
        p.setColor(QPalette::Window, ToQColor(label.backColor));
        widget->setPalette(p);
    }
}

void LabelView::Apply(Aspect aspect) {
    if (aspect == Aspect::Caption) {
        // ToQLines turns CR LF and lone CR into LF, so "a\r\nb" shows as two lines.
        static_cast<QLabel*>(widget_.data())->setText(ToQLines(control_.Caption()));
        return;
    }
    WidgetView::Apply(aspect);
}

}  // namespace tpb::qt
