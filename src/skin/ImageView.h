#pragma once

#include "platform/controls/Image.h"
#include "skin/WidgetView.h"

namespace tpb::qt {

class ClickLabel;

// An image control: a picture of the skin's artwork that the user can click.
class ImageView : public WidgetView {
public:
    ImageView(Image& image, ClickLabel* widget);
};

}  // namespace tpb::qt
