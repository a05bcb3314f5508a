/*
 * Implements the logical-pixel canvas, an antialiasing painter for it, and the two kinds of text
 * put on the pictures. A Canvas owns one ARGB image that is scale times its logical size. Logical
 * drawing goes through Fill or Dot, which cover whole device blocks and clip in DeviceDot. Arrow,
 * Hollow and EraseAround work on device pixels directly, so slanted edges come out finer at scale
 * 2. Large text runs RenderText → Ink (a cropped image plus its top relative to the baseline) →
 * PlaceText or PutTextInMiddle → PutDevice, while small text draws per-character pixel art from
 * Glyph through Bits; a missing font, glyph or ink ends the program through Fail.
 */
#include "Canvas.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace keycapart {

namespace {

// Loaded by path on every RenderText call; when the file cannot be read, QRawFont is invalid and
// the program exits.
const char* const kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

// Reports on standard error and ends the process with status 1, so no caller ever sees it return.
void Fail(const QString& message) {
    std::fprintf(stderr, "keycap-art: %s\n", qPrintable(message));
    std::exit(1);
}

// ---------------------------------------------------------------------------
// Canvas

Canvas::Canvas(int width, int height, int scale)
    : scale_(scale), image_(width * scale, height * scale, QImage::Format_ARGB32) {
    // Starts fully transparent, because DeviceSet, Hollow, EraseAround and RenderText's crop all
    // treat any nonzero alpha as drawn.
    image_.fill(kClear);
}

// Coordinates outside the image read as unset rather than failing, which lets neighbour tests run
// off the edges.
bool Canvas::DeviceSet(int x, int y) const {
    return x >= 0 && y >= 0 && x < image_.width() && y < image_.height() && qAlpha(image_.pixel(x, y)) != 0;
}

// Every pixel write ends here, so shapes that run past the canvas edge are clipped silently
// instead of writing outside the image.
void Canvas::DeviceDot(int x, int y, QRgb color) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) image_.setPixel(x, y, color);
}

// Maps the logical rectangle onto whole device blocks: at scale 2, Fill(1, 1, 2, 1) covers device
// columns 2..5 and rows 2..3. A zero or negative w or h draws nothing.
void Canvas::Fill(int x, int y, int w, int h, QRgb color) {
    for (int j = y * scale_; j < (y + h) * scale_; ++j)
        for (int i = x * scale_; i < (x + w) * scale_; ++i) DeviceDot(i, j, color);
}

// Rows may differ in length, and each character is one logical pixel at (x + column, y + row);
// because '-' writes transparent, art can cut holes in what lies below it.
void Canvas::Bits(int x, int y, const Rows& rows) {
    for (int j = 0; j < int(rows.size()); ++j)
        for (int i = 0; i < int(rows[j].size()); ++i) {
            const char c = rows[j][i];
            if (c == '#')
                Dot(x + i, y + j, kInk);
            else if (c == 'g')
                Dot(x + i, y + j, kLamp);
            else if (c == '-')
                Dot(x + i, y + j, kClear);
        }
}

// The painter lives only for this call and composites source-over, so the picture's transparent
// pixels leave the canvas unchanged. Qt allows one active painter per device, so no SmoothPainter
// may be open on this canvas at the time.
void Canvas::PutDevice(const QImage& picture, int x, int y) {
    QPainter p(&image_);
    p.drawImage(QPoint(x, y), picture);
}

// Steps from the tip backwards for length * scale device rows or columns, painting at each step a
// strip shaft * scale wide, widened on both sides inside the head. Example: Left, tip (3, 11),
// length 24, shaft 2, head 6 at scale 1 paints columns 3..26. Column 3 gets only rows 11..12,
// column 8 gets rows 6..17, and from column 9 on only the shaft rows 11..12 remain.
void Canvas::Arrow(Dir dir, int tipX, int tipY, int length, int shaft, int head, QRgb color) {
    const int s = scale_;
    // The tip's first device pixel along the arrow, and its first one across.
    const bool across = dir == Dir::Left || dir == Dir::Right;
    // Right and Down arrows start on the last device pixel of the tip's logical pixel. At scale 2
    // a tip at x = 19 starts at device column 39 and grows towards smaller coordinates.
    const int along0 =
        across ? (dir == Dir::Left ? tipX * s : tipX * s + s - 1) : (dir == Dir::Up ? tipY * s : tipY * s + s - 1);
    const int side0 = across ? tipY * s : tipX * s;
    // Left and Up arrows point towards smaller coordinates, so their bodies extend in the positive
    // direction.
    const int step = dir == Dir::Left || dir == Dir::Up ? 1 : -1;
    for (int d = 0; d < length * s; ++d) {
        // The widening stops at (head - 1) * scale, so the head is at most shaft + 2 * (head - 1)
        // logical pixels across. After head * scale steps only the shaft is left, and a length no
        // greater than head gives a bare head.
        const int widen = d < head * s ? std::min(d, (head - 1) * s) : 0;
        for (int o = side0 - widen; o <= side0 + shaft * s - 1 + widen; ++o) {
            const int a = along0 + step * d;
            if (across)
                DeviceDot(a, o, color);
            else
                DeviceDot(o, a, color);
        }
    }
}

// Peels the shape thickness * scale times; each pass clears every set pixel that lacks one of its
// four edge neighbours. Whatever survived the peeling is then cleared from the original, leaving
// the peeled rim. Pixels on the image border count as rim. Example: a 10 by 14 fill with thickness
// 2 at scale 1 loses an inner 6 by 10 block and keeps a ring two pixels wide.
void Canvas::Hollow(int thickness) {
    QImage inner = image_;
    const int w = image_.width(), h = image_.height();
    for (int step = 0; step < thickness * scale_; ++step) {
        // Each pass reads the previous result and writes to a copy, so a pixel cleared in this
        // pass does not expose its neighbours until the next pass.
        QImage next = inner;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto on = [&](int i, int j) {
                    return i >= 0 && j >= 0 && i < w && j < h && qAlpha(inner.pixel(i, j)) != 0;
                };
                if (on(x, y) && !(on(x - 1, y) && on(x + 1, y) && on(x, y - 1) && on(x, y + 1)))
                    next.setPixel(x, y, kClear);
            }
        inner = next;
    }
    // The pixels left in inner are the core; clearing them from the canvas keeps only what the
    // passes removed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(inner.pixel(x, y)) != 0) image_.setPixel(x, y, kClear);
}

// For each set device pixel of shape, clears a square of 2 * scale + 1 device pixels centred where
// that pixel lands at the logical offset (x, y), giving a one-logical-pixel margin that includes
// diagonals. This also clears the shape's own footprint, so it must come before the Put of the
// same shape.
void Canvas::EraseAround(const Canvas& shape, int x, int y) {
    const int s = scale_;
    for (int j = 0; j < shape.image().height(); ++j)
        for (int i = 0; i < shape.image().width(); ++i) {
            if (!shape.DeviceSet(i, j)) continue;
            for (int v = -s; v <= s; ++v)
                for (int u = -s; u <= s; ++u) DeviceDot(x * s + i + u, y * s + j + v, kClear);
        }
}

// Keeps a painter open on the canvas image for its whole lifetime, so it has to be destroyed
// before the image is copied or another painter opens on it. The scale transform lets callers use
// logical coordinates; drawing starts with an ink brush and no outline.
SmoothPainter::SmoothPainter(Canvas& canvas) : QPainter(&canvas.image()) {
    setRenderHint(QPainter::Antialiasing, true);
    setPen(Qt::NoPen);
    setBrush(QColor::fromRgba(kInk));
    if (canvas.scale() != 1) scale(canvas.scale(), canvas.scale());
}

// Clear mode makes covered pixels transparent, and only partly so along antialiased edges.
// Switching back afterwards restores normal drawing for later shapes.
void SmoothPainter::Clear(const QPainterPath& path) {
    setCompositionMode(QPainter::CompositionMode_Clear);
    drawPath(path);
    setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// ---------------------------------------------------------------------------
// Text of the large pictures

namespace {

// Alpha thresholds for firming rendered text: a pixel at or below kFringe vanishes, and one at or
// above kSolid becomes opaque.
constexpr int kFringe = 48;
constexpr int kSolid = 168;

}  // namespace

// Lays the glyphs out on one row by their advances, renders the run at four sub-pixel offsets and
// keeps the sharpest result. It then crops to the ink and firms the alpha. The returned top is the
// first ink row minus the baseline, so ink above the baseline gives a negative value that
// PlaceText adds back.
Ink RenderText(const QString& text, int pixelSize) {
    QRawFont font(QString::fromLatin1(kBoldFontFile), pixelSize, QFont::PreferFullHinting);
    if (!font.isValid()) Fail(QStringLiteral("cannot load font %1").arg(QString::fromLatin1(kBoldFontFile)));
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    // After the loop x holds the total advance, which sets the width of each candidate image.
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);

    // Hinting fixes the rows; along the row, try a few sub-pixel positions
    // and keep the one where the stems fall most squarely on pixels.
    const int pad = pixelSize;
    // A pixelSize margin on each side and a baseline two pixelSizes down, in an image four
    // pixelSizes tall, leave room for ascent and descent before cropping.
    const int baseline = 2 * pixelSize;
    QImage scratch;
    double bestSharpness = -1;
    for (const qreal phase : {0.0, 0.25, 0.5, 0.75}) {
        QImage candidate(int(x) + 2 * pad, 4 * pixelSize, QImage::Format_ARGB32);
        candidate.fill(kClear);
        {
            QPainter p(&candidate);
            p.setPen(QColor::fromRgba(kInk));
            p.drawGlyphRun(QPointF(pad + phase, baseline), run);
        }
        double sum = 0, squares = 0;
        for (int j = 0; j < candidate.height(); ++j)
            for (int i = 0; i < candidate.width(); ++i) {
                const double a = qAlpha(candidate.pixel(i, j)) / 255.0;
                sum += a;
                squares += a * a;
            }
        // The alpha-weighted mean alpha is 1 when every inked pixel is opaque and lower when the
        // ink spreads over partial pixels. One pixel at 1.0 scores 1; the same ink as two pixels
        // at 0.5 scores (0.25 + 0.25) / 1 = 0.5.
        const double sharpness = sum > 0 ? squares / sum : 0;
        // The tiny margin makes ties keep the earlier phase, so 0.0 wins unless another phase is
        // strictly sharper. The first candidate always beats the starting -1.
        if (sharpness > bestSharpness + 1e-9) {
            bestSharpness = sharpness;
            scratch = candidate;
        }
    }
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int j = 0; j < scratch.height(); ++j)
        for (int i = 0; i < scratch.width(); ++i)
            if (qAlpha(scratch.pixel(i, j)) != 0) {
                left = std::min(left, i);
                right = std::max(right, i);
                top = std::min(top, j);
                bottom = std::max(bottom, j);
            }
    // Text with no ink at all, such as an empty string or a space, ends the program here.
    if (right < 0) Fail(QStringLiteral("text '%1' has no ink").arg(text));
    // Firm up the antialiasing: faint fringes go, nearly solid pixels become
    // solid, so the strokes stay dark on a grey key.
    for (int j = top; j <= bottom; ++j)
        for (int i = left; i <= right; ++i) {
            const int a = qAlpha(scratch.pixel(i, j));
            // Stretches alpha 48..168 linearly onto 0..255 with integer arithmetic: alpha 108
            // becomes (60 * 255) / 120 = 127.
            const int firm = std::clamp((a - kFringe) * 255 / (kSolid - kFringe), 0, 255);
            scratch.setPixel(i, j, qRgba(0, 0, 0, firm));
        }
    // The crop uses the bounding box found before firming.
    return {scratch.copy(left, top, right - left + 1, bottom - top + 1), top - baseline};
}

// Works in device pixels. The ink's first row goes to baseline * scale + top. It is pushed up if
// its last row would pass the last device row of bandBottom, then pushed down if it starts above
// bandTop, so bandTop wins when the ink is taller than the band.
void PlaceText(Canvas& c, const Ink& ink, int centre2, int baseline, int bandTop, int bandBottom) {
    const int s = c.scale();
    int y = baseline * s + ink.top;
    const int h = ink.image.height();
    if (y + h - 1 > bandBottom * s + s - 1) y = bandBottom * s + s - h;
    if (y < bandTop * s) y = bandTop * s;
    // Because centre2 is twice the logical centre, passing the canvas width centres the ink: a
    // width of 16 at scale 2 with 15-pixel ink gives x = (32 - 15) / 2 = 8.
    const int x = (centre2 * s - ink.image.width()) / 2;
    c.PutDevice(ink.image, x, y);
}

void PlaceTextCentred(Canvas& c, const QString& text, int pixelSize, int baseline, int bandTop, int bandBottom) {
    // Renders at pixelSize logical pixels for this canvas's scale and centres the text across the
    // full canvas width.
    PlaceText(c, RenderText(text, pixelSize, c.scale()), c.width(), baseline, bandTop, bandBottom);
}

void PutTextInMiddle(Canvas& c, const Ink& ink) {
    // Centres in device pixels on both axes and ignores the baseline; with an odd leftover, the
    // extra pixel falls to the right or bottom.
    c.PutDevice(ink.image, (c.image().width() - ink.image.width()) / 2, (c.image().height() - ink.image.height()) / 2);
}

// ---------------------------------------------------------------------------
// Bitmap font of the small pictures: seven rows from cap line to baseline,
// an eighth row for the tails of , and ;.

const std::map<char, Rows>& SmallFont() {
    // Built on the first call and kept for the program's life, so references from Glyph stay
    // valid. BitmapTextWidth and BitmapText take each glyph's width from its first row.
    static const std::map<char, Rows> font = {
        {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", "..#..", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
        {'!', {"#", "#", "#", "#", "#", ".", "#"}},
        {'@', {".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".####"}},
        {'#', {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
        {'$', {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."}},
        {'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
        {'^', {"..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."}},
        {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
        {'*', {".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."}},
        {'(', {".#", "#.", "#.", "#.", "#.", "#.", ".#"}},
        {')', {"#.", ".#", ".#", ".#", ".#", ".#", "#."}},
        {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
        {'-', {"....", "....", "....", "####", "....", "....", "...."}},
        {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
        {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
        {'[', {"###", "#..", "#..", "#..", "#..", "#..", "###"}},
        {']', {"###", "..#", "..#", "..#", "..#", "..#", "###"}},
        {'{', {"..##", ".#..", ".#..", "#...", ".#..", ".#..", "..##"}},
        {'}', {"##..", "..#.", "..#.", "...#", "..#.", "..#.", "##.."}},
        {'|', {"#", "#", "#", "#", "#", "#", "#"}},
        {'\\', {"#....", "#....", ".#...", "..#..", "...#.", "....#", "....#"}},
        {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
        {':', {"..", "##", "##", "..", "..", "##", "##"}},
        {';', {"..", "##", "##", "..", "..", "##", "##", "#."}},
        {'\'', {"#", "#", "#", ".", ".", ".", "."}},
        {'"', {"#.#", "#.#", "#.#", "...", "...", "...", "..."}},
        {',', {"..", "..", "..", "..", "..", "##", "##", "#."}},
        {'.', {"..", "..", "..", "..", "..", "##", "##"}},
        {'<', {"...#", "..#.", ".#..", "#...", ".#..", "..#.", "...#"}},
        {'>', {"#...", ".#..", "..#.", "...#", "..#.", ".#..", "#..."}},
        {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
        {'`', {"#..", ".#.", "..#", "...", "...", "...", "..."}},
        {'~', {".....", ".....", ".#...", "#.#.#", "...#.", ".....", "....."}},
        {'E', {"####", "#...", "#...", "###.", "#...", "#...", "####"}},
        {'N', {"#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"}},
        {'n', {"....", "....", "###.", "#..#", "#..#", "#..#", "#..#"}},
        {'t', {".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#"}},
        {'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###"}},
        {'r', {"....", "....", "#.##", "##..", "#...", "#...", "#..."}},
        {'u', {"....", "....", "#..#", "#..#", "#..#", "#..#", ".###"}},
        {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    };
    return font;
}

// Capitals five rows high for the navigation legends of the small keypad
// pictures.
const std::map<char, Rows>& TinyFont() {
    // One glyph a line, like the font above.
    // clang-format off
    static const std::map<char, Rows> font = {
        {'I', {"###", ".#.", ".#.", ".#.", "###"}},
        {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}},
        {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'L', {"#..", "#..", "#..", "#..", "###"}},
    };
    // clang-format on
    return font;
}

// A character missing from the font ends the program instead of leaving a gap.
const Rows& Glyph(const std::map<char, Rows>& font, char c) {
    auto it = font.find(c);
    if (it == font.end()) Fail(QStringLiteral("no bitmap glyph for '%1'").arg(QChar(c)));
    return it->second;
}

int BitmapTextWidth(const std::map<char, Rows>& font, const std::string& text) {
    int w = 0;
    // Each glyph adds its first row's width plus a one-pixel gap, and the trailing gap is dropped:
    // "Num" in SmallFont is 5 + 1 + 4 + 1 + 5 + 1 - 1 = 16.
    for (char c : text) w += int(Glyph(font, c)[0].size()) + 1;
    // Empty text has width 0 rather than -1.
    return text.empty() ? 0 : w - 1;
}

// Draws `text` with its left edge at x, or centred when x < 0.
void BitmapText(Canvas& c, const std::map<char, Rows>& font, const std::string& text, int x, int y) {
    // Centres in logical pixels with integer division, so an odd leftover column goes to the
    // right.
    if (x < 0) x = (c.width() - BitmapTextWidth(font, text)) / 2;
    for (char ch : text) {
        const Rows& g = Glyph(font, ch);
        c.Bits(x, y, g);
        // Advances past the glyph and the one-pixel gap, matching BitmapTextWidth.
        x += int(g[0].size()) + 1;
    }
}

}  // namespace keycapart
