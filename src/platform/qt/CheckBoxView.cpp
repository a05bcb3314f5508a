#include "platform/qt/QtViews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/qt/QtPlatform.h"

namespace tpb::qt {

CheckBoxView::CheckBoxView(CheckBox& box, QAbstractButton* button, CaptionKind caption)
    : CheckableView(box, button, [&box] { return box.Checked(); }, [&box] { box.UserClick(); }), box_(box) {
    literalCaption_ = caption == CaptionKind::Literal;
    button->setFocusPolicy(Qt::TabFocus);
}

void CheckBoxView::Apply(Aspect aspect) {
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    switch (aspect) {
        case Aspect::BackColor: {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, box_.BackColor() == 0 ? QApplication::palette().color(QPalette::Button)
                                                                     : ToQColor(box_.BackColor()));
            button->setPalette(palette);
            break;
        }
        case Aspect::Image: {
            const auto* picture = dynamic_cast<const QtPicture*>(box_.Image().get());
            if (picture != nullptr) {
                button->setIcon(QIcon(QPixmap::fromImage(picture->Image())));
                button->setIconSize(picture->Image().size());
            } else {
                button->setIcon(QIcon());
            }
            break;
        }
        default: CheckableView::Apply(aspect);
    }
}

}  // namespace tpb::qt
