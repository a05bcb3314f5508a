#pragma once

#include "platform/controls/OptionButton.h"
#include "skin/CheckableView.h"

class QRadioButton;

namespace tpb::qt {

// An option button of a group.
class OptionButtonView : public CheckableView {
public:
    OptionButtonView(OptionButton& option, QRadioButton* widget);
};

}  // namespace tpb::qt
