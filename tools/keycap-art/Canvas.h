// The drawing surface of keycap-art and the text it puts on pictures.
//
// A canvas has a size in logical pixels, the pixels of a key cap on a screen
// at 100 %, and a scale: 1 for the pictures used at 100 %, 2 for the ones
// used at 200 %. Drawing calls take logical coordinates. Rectangles and
// pixel art cover whole scale x scale blocks; what has slanted or round
// edges (arrow heads, outlines, smooth shapes, text) is drawn again at the
// finer grid, so a picture at scale 2 is the same picture, only sharper.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <map>
#include <string>
#include <vector>

namespace keycapart {

constexpr QRgb kInk = 0xff000000;
constexpr QRgb kLamp = 0xff00c000;
constexpr QRgb kClear = 0x00000000;

[[noreturn]] void Fail(const QString& message);

using Rows = std::vector<std::string>;

enum class Dir { Left, Right, Up, Down };

class Canvas {
public:
    Canvas(int width, int height, int scale);

    // The size in logical pixels.
    int width() const { return image_.width() / scale_; }
    int height() const { return image_.height() / scale_; }
    int scale() const { return scale_; }
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    void Dot(int x, int y, QRgb color = kInk) { Fill(x, y, 1, 1, color); }
    void Fill(int x, int y, int w, int h, QRgb color = kInk);
    void Erase(int x, int y, int w, int h) { Fill(x, y, w, h, kClear); }

    // Pixel art: '#' is ink, 'g' is lamp green, '-' clears, anything else is
    // left alone.
    void Bits(int x, int y, const Rows& rows);

    // Source-over composition of a picture of device pixels with its top
    // left corner on the device pixel (x, y).
    void PutDevice(const QImage& picture, int x, int y);
    // Another canvas of the same scale at the logical place (x, y).
    void Put(const Canvas& picture, int x, int y) { PutDevice(picture.image(), x * scale_, y * scale_); }

    // A straight arrow. (tipX, tipY) is the tip's first pixel: for
    // Left/Right arrows the top row of the shaft, for Up/Down arrows its left
    // column. The head widens by one device pixel on each side per device
    // pixel of length, so its edges are clean 45-degree staircases at any
    // scale, and as wide as `head` logical steps make it.
    void Arrow(Dir dir, int tipX, int tipY, int length, int shaft, int head, QRgb color = kInk);

    // Keeps only the rim of what is drawn: `thickness` logical pixels
    // measured along rows and columns, so straight edges and 45-degree edges
    // keep the same weight.
    void Hollow(int thickness);

    // Clears a one-pixel margin around everything drawn on `shape`, placed at
    // the logical place (x, y), so that the shape stands free of what lies
    // below it.
    void EraseAround(const Canvas& shape, int x, int y);

private:
    bool DeviceSet(int x, int y) const;
    void DeviceDot(int x, int y, QRgb color);

    int scale_;
    QImage image_;
};

// An antialiasing painter in the canvas's logical coordinates, for the few
// round shapes of the large pictures.
class SmoothPainter : public QPainter {
public:
    explicit SmoothPainter(Canvas& canvas);
    void Clear(const QPainterPath& path);
};

// Text of the large pictures: DejaVu Sans Bold, fully hinted, rendered once
// and cropped to its ink so that it can be placed on whole pixels.
struct Ink {
    QImage image;  // device pixels
    int top = 0;   // first ink row, relative to the baseline (negative above it)
};

// `text` at `pixelSize` device pixels.
Ink RenderText(const QString& text, int pixelSize);
// `text` at `pixelSize` logical pixels on a canvas of `scale`.
inline Ink RenderText(const QString& text, int pixelSize, int scale) { return RenderText(text, pixelSize * scale); }

// Places text on the logical row `baseline`, centred on the logical column
// `centre2 / 2`, and pushed inside the logical rows bandTop..bandBottom when
// its ink would leave them.
void PlaceText(Canvas& c, const Ink& ink, int centre2, int baseline, int bandTop, int bandBottom);
void PlaceTextCentred(Canvas& c, const QString& text, int pixelSize, int baseline, int bandTop, int bandBottom);
// Puts ink in the middle of the canvas.
void PutTextInMiddle(Canvas& c, const Ink& ink);

// Bitmap fonts of the small pictures: the characters' rows of pixel art.
const std::map<char, Rows>& SmallFont();
const std::map<char, Rows>& TinyFont();
const Rows& Glyph(const std::map<char, Rows>& font, char c);
int BitmapTextWidth(const std::map<char, Rows>& font, const std::string& text);
// Draws `text` with its left edge at x, or centred when x < 0.
void BitmapText(Canvas& c, const std::map<char, Rows>& font, const std::string& text, int x, int y);

}  // namespace keycapart
