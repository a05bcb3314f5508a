#include "platform/qt/QtViews.h"

#include <QAbstractButton>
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
            // The usual colour is the window's own palette: buttons that share
            // it share the style's cached pictures of a button, where each own
            // palette would have every button drawn from scratch.
            if (box_.BackColor() == 0) {
                if (button->testAttribute(Qt::WA_SetPalette)) button->setPalette(QPalette());
                break;
            }
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, ToQColor(box_.BackColor()));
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
