#pragma once

#include <QWidget>
#include <functional>

namespace tpb::qt {

// The layout surface: the mouse on its empty parts goes to the layout
// window's handlers, in twips of the surface.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(int button, int shift, float x, float y)> down, move, up;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tpb::qt
