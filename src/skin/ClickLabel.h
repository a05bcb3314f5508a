#pragma once

#include <QLabel>
#include <functional>

namespace tpb::qt {

// A label that reports clicks: the about box's link.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tpb::qt
