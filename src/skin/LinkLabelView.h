#pragma once

#include "skin/LabelView.h"

namespace tpb::qt {

class ClickLabel;

// A label that the user can click; a link shows blue and underlined.
class LinkLabelView : public LabelView {
public:
    LinkLabelView(Label& label, ClickLabel* widget);
};

}  // namespace tpb::qt
