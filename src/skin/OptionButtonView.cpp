#include "skin/OptionButtonView.h"

#include <QRadioButton>

#include "skin/QtViews.h"

namespace tpb::qt {

OptionButtonView::OptionButtonView(OptionButton& option, QRadioButton* widget)
    : CheckableView(
          option, widget, [&option] { return option.Value(); }, [&option] { option.UserClick(); }) {
    // The program selects one button of a group and deselects the others.
    widget->setAutoExclusive(false);
}

}  // namespace tpb::qt
