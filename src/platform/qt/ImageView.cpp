#include <QPixmap>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtViews.h"

namespace tpb::qt {

// The artwork lies in the skin's resources as ":/about/<name>.png".
ImageView::ImageView(Image& image, ClickLabel* widget) : WidgetView(image, widget) {
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget->setPixmap(QPixmap::fromImage(ReadResourcePng(":/about/" + ToQString(image.artwork) + ".png")));
    widget->clicked = [&image] { image.UserClick(); };
}

}  // namespace tpb::qt
