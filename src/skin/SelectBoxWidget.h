#pragma once

#include <QWidget>

namespace tpb::qt {

// The selection rectangle of a right-button drag: an opaque box over the
// keys it covers, tinted with the desktop's highlight colour and edged with
// a dashed line so that it stands out from the surface, which has the
// window's colour. The mouse goes through it to the widget the drag began on.
class SelectBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit SelectBoxWidget(QWidget* surface);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tpb::qt
