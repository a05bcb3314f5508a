#include "skin/ImageView.h"

#include <QImage>
#include <QPixmap>

#include "skin/ClickLabel.h"
#include "skin/QtPlatform.h"
#include "skin/QtViews.h"

namespace tpb::qt {

// The artwork lies in the skin's resources as ":/about/<name>.png", and
// drawn at twice the size as ":/about/<name>@2x.png" for screens at 200 %
// and more.
ImageView::ImageView(Image& image, ClickLabel* widget) : WidgetView(image, widget) {
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString name = ":/about/" + ToQString(image.artwork);
    QImage art;
    if (widget->devicePixelRatioF() >= 2) {
        art = ReadResourcePng(name + "@2x.png");
        art.setDevicePixelRatio(2);
    }
    if (art.isNull()) art = ReadResourcePng(name + ".png");
    widget->setPixmap(QPixmap::fromImage(art));
    widget->clicked = [&image] { image.UserClick(); };
}

}  // namespace tpb::qt
