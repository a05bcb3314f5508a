#pragma once

#include <QFont>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>

#include "platform/controls/CommandButton.h"

class QPainter;
class QRubberBand;

namespace tpb::qt {

// What a key of the layout tells the layout window: mouse presses, moves
// and releases in twips relative to the key, and drops of a dragged key.
struct KeyMouseSink {
    std::function<void(int key, int button, int shift, float x, float y)> down, move, up;
    std::function<void(int key, int keyCode, int shift)> keyDown;  // a key pressed, never an auto-repeat
    std::function<void(int key, int keyCode, int shift)> keyUp;    // a key released, never an auto-repeat
    std::function<void(int target, int source, float x, float y)> dropOnKey;
    std::function<void(int source, float x, float y)> dropOnSurface;
    std::function<bool(int key)> dragging;  // a drag of this key is under way
    std::function<void()> dragEnded;
};

// A key of the layout: a graphical push button with a background colour, a
// picture with a transparent background, or a caption. While the program
// drags it, an outline follows the pointer and the key stays put.
class KeyButtonWidget : public QWidget {
    Q_OBJECT
public:
    KeyButtonWidget(CommandButton& key, int index, QWidget* surface, const KeyMouseSink* sink);
    // A key's place in the tab order changed.
    void TabOrderChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Draws the key's face, as a paint of the widget does, on any painter
    // whose device transform is the widget's scale.
    void PaintFace(QPainter& p);
    // The name of the key's face in the picture cache.
    QString FaceId(int scale) const;
    // The selection mark's outline or hatch, and the focus ring, on the
    // key's rectangle `d` in device pixels.
    void DrawMark(QPainter& p, const QRect& d, int scale) const;
    void DrawFocus(QPainter& p, const QRect& d, int scale) const;
    void MoveOutline(const QPoint& globalPos);
    void Drop(const QPoint& globalPos);
    // The key's font as the toolkit's: made again only when the key's font
    // changed, as a font made afresh is looked up in the font database on
    // every paint.
    const QFont& CaptionFont();

    CommandButton& key_;
    int index_;
    QWidget* surface_;
    const KeyMouseSink* sink_;
    QPoint grip_;
    QRubberBand* outline_ = nullptr;
    // The looks painted last, one for each display size: a look found here
    // is kept in the picture cache when it is painted again.
    std::array<QString, 4> seenFaces_;
    std::size_t nextSeenFace_ = 0;
    FontSpec captionFontSpec_;
    QFont captionFont_;
    bool captionFontMade_ = false;
};

}  // namespace tpb::qt
