// keycap-art: draws the built-in key-cap pictures of TPBDesigner.
//
// Every key whose face is a built-in picture has two of them: a large one,
// 24 pixels high, and a small one, 16 pixels high, black on a transparent
// background (the two lock keys also carry a green lamp). The large pictures
// use DejaVu Sans Bold for their characters; the small ones are drawn on the
// pixel grid with a little bitmap font of our own, so that their strokes stay
// crisp at that size.
//
// Usage:
//   keycap-art <root> [--sheet <file.png>]   write the pictures and the size
//                                            table below <root>
//   keycap-art --check <root>                verify what is below <root>
//
// Output below <root>:
//   resources/keycaps/large/<slot>.png, resources/keycaps/small/<slot>.png
//   src/keycaps/BuiltinPictureSizes.cpp
// The build turns the pictures into pixels in the program's code
// (tools/embed-pictures).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSlotCount = 117;  // keys with a check box, 0..116
constexpr int kLargeHeight = 24;
constexpr int kSmallHeight = 16;
// Width bounds, in pixels, that CheckPicture enforces on files on disk. Drawing does not enforce
// them, so a picture drawn wider or narrower only shows up as a problem under --check.
constexpr int kMinWidth = 8;
constexpr int kMaxWidth = 40;

// Pure opaque black. Every non-transparent pixel must be black, at any alpha, unless the slot is a
// lamp slot, where opaque-red-free, blue-free green is also accepted.
constexpr QRgb kInk = 0xff000000;
constexpr QRgb kLamp = 0xff00c000;
// Fully transparent with zero colour. WritePng forces every transparent pixel to exactly this
// value.
constexpr QRgb kClear = 0x00000000;

// An absolute path is loaded directly through QRawFont, so the font has to exist at this location.
// If it does not, RenderText stops the program through Fail.
const char* const kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// For conditions where nothing useful can be written. It exits with status 1 at once, unlike
// Problem, which only counts a fault and lets the check run on.
[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "keycap-art: %s\n", qPrintable(message));
    std::exit(1);
}

// ---------------------------------------------------------------------------
// Pixel canvas

using Rows = std::vector<std::string>;

// The direction the arrow points. Arrow uses it to choose the axis and the side from which the tip
// starts.
enum class Dir { Left, Right, Up, Down };

// A transparent ARGB32 image with clipped pixel drawing. Every write goes through Dot, so shapes
// that spill past the edges lose those pixels silently.
class Canvas {
public:
    Canvas(int width, int height) : image_(width, height, QImage::Format_ARGB32) { image_.fill(kClear); }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    // True only for an in-range pixel with nonzero alpha. Antialiased fringes also count as set.
    bool Set(int x, int y) const { return Inside(x, y) && qAlpha(image_.pixel(x, y)) != 0; }

    void Dot(int x, int y, QRgb color = kInk) {
        if (Inside(x, y)) image_.setPixel(x, y, color);
    }

    // Replaces pixels rather than blending them. A zero or negative width or height draws nothing.
    void Fill(int x, int y, int w, int h, QRgb color = kInk) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Dot(i, j, color);
    }

    // Because Fill uses setPixel, erasing really removes ink instead of compositing a transparent
    // colour over it.
    void Erase(int x, int y, int w, int h) { Fill(x, y, w, h, kClear); }

    // Pixel art: '#' is ink, 'g' is lamp green, '-' clears, anything else is
    // left alone.
    void Bits(int x, int y, const Rows& rows) {
        // Rows may differ in length, and each is drawn only as far as it goes. '.' is the usual
        // "leave alone" character, so blank parts of a pattern never wipe what is below.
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

    // Source-over composition of a picture at a whole-pixel position.
    void Put(const QImage& picture, int x, int y) {
        // Uses the painter's default source-over mode, so the picture's antialiased alpha blends
        // with what is already there. Pixels placed outside the canvas are clipped.
        QPainter p(&image_);
        p.drawImage(QPoint(x, y), picture);
    }

    // A straight arrow on the pixel grid. (tipX, tipY) is the tip's first
    // pixel: for Left/Right arrows the top row of the shaft, for Up/Down arrows
    // its left column. The head widens by one pixel on each side per step, so
    // its edges are clean 45-degree staircases.
    void Arrow(Dir dir, int tipX, int tipY, int length, int shaft, int head, QRgb color = kInk) {
        // Column i from the tip spans offsets lo..hi across the shaft. While i < head, it gains
        // one pixel on each side. Example, Backspace large with shaft 2 and head 6 at (3, 11): i=0
        // covers rows 11..12, i=5 covers rows 6..17 (the widest, shaft + 2*(head-1) = 12 pixels),
        // and from i=6 on only rows 11..12 remain.
        for (int i = 0; i < length; ++i) {
            const int lo = i < head ? -i : 0;
            const int hi = i < head ? shaft - 1 + i : shaft - 1;
            for (int o = lo; o <= hi; ++o) {
                switch (dir) {
                    case Dir::Left: Dot(tipX + i, tipY + o, color); break;
                    // Right and Down arrows grow toward smaller coordinates, so their tip is the
                    // far right or bottom pixel. Left and Up arrows grow toward larger ones.
                    case Dir::Right: Dot(tipX - i, tipY + o, color); break;
                    case Dir::Up: Dot(tipX + o, tipY + i, color); break;
                    case Dir::Down: Dot(tipX + o, tipY - i, color); break;
                }
            }
        }
    }

    // Keeps only the rim of what is drawn: `thickness` pixels measured along
    // rows and columns, so straight edges and 45-degree edges keep the same
    // weight.
    void Hollow(int thickness) {
        // Erodes a copy `thickness` times. A pixel survives a pass only if all four of its
        // row/column neighbours are set, and pixels off the canvas count as unset, so ink touching
        // the border is eroded too.
        QImage inner = image_;
        for (int step = 0; step < thickness; ++step) {
            // Each pass reads `inner` and writes `next`, so pixels removed earlier in the same
            // pass do not cause further removals during that pass.
            QImage next = inner;
            for (int y = 0; y < height(); ++y)
                for (int x = 0; x < width(); ++x) {
                    auto on = [&](int i, int j) {
                        return i >= 0 && j >= 0 && i < width() && j < height() && qAlpha(inner.pixel(i, j)) != 0;
                    };
                    if (on(x, y) && !(on(x - 1, y) && on(x + 1, y) && on(x, y - 1) && on(x, y + 1)))
                        next.setPixel(x, y, kClear);
                }
            inner = next;
        }
        // What survives the erosion is the interior. Clearing it from the original leaves a rim
        // exactly `thickness` passes deep.
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (qAlpha(inner.pixel(x, y)) != 0) image_.setPixel(x, y, kClear);
    }

    // Clears a one-pixel margin around everything drawn on `shape`, placed at
    // (x, y), so that the shape stands free of what lies below it.
    void EraseAround(const Canvas& shape, int x, int y) {
        // For each set pixel of `shape`, clears the 3x3 block centred on the matching canvas
        // pixel. This has to happen before the shape is Put at the same (x, y), as Menu does.
        for (int j = 0; j < shape.height(); ++j)
            for (int i = 0; i < shape.width(); ++i)
                if (shape.Set(i, j)) Erase(x + i - 1, y + j - 1, 3, 3);
    }

private:
    QImage image_;
};

// An antialiasing painter for the few round shapes of the large pictures.
class SmoothPainter : public QPainter {
public:
    // Brush only, no pen, so drawPath and drawEllipse fill with ink. The painter holds the canvas
    // image open, so it must be destroyed, by leaving its scope, before the image is copied out.
    explicit SmoothPainter(Canvas& canvas) : QPainter(&canvas.image()) {
        setRenderHint(QPainter::Antialiasing, true);
        setPen(Qt::NoPen);
        setBrush(QColor::fromRgba(kInk));
    }
    // Erases whatever the path covers. The mode is switched back afterwards so that later fills
    // composite normally again.
    void Clear(const QPainterPath& path) {
        setCompositionMode(QPainter::CompositionMode_Clear);
        drawPath(path);
        setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
};

// ---------------------------------------------------------------------------
// Text of the large pictures: DejaVu Sans Bold, fully hinted, rendered once
// and cropped to its ink so that it can be placed on whole pixels.

struct Ink {
    QImage image;
    // For example, a glyph whose ink starts ten rows above the baseline has top = -10.
    int top = 0;  // first ink row, relative to the baseline (negative above it)
};

// Alpha thresholds for firming antialiased text. Alpha up to kFringe becomes 0, alpha from kSolid
// up becomes 255, and values between scale linearly. For example, 108 becomes (108-48)*255/120 =
// 127.
constexpr int kFringe = 48;
constexpr int kSolid = 168;

// Lays out glyphs one after another by their advances and renders them black at each of four
// sub-pixel offsets. It keeps the sharpest rendering, firms its alpha, and returns it cropped to
// its ink box. Fails for text with no visible ink.
Ink RenderText(const QString& text, int pixelSize) {
    QRawFont font(QString::fromLatin1(kBoldFontFile), pixelSize, QFont::PreferFullHinting);
    if (!font.isValid()) Fail(QStringLiteral("cannot load font %1").arg(QString::fromLatin1(kBoldFontFile)));
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, 0));
        // After the loop, x holds the total advance, which sets the width of the scratch image.
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);

    // Hinting fixes the rows; along the row, try a few sub-pixel positions
    // and keep the one where the stems fall most squarely on pixels.
    const int pad = pixelSize;
    // The scratch image is four pixel-sizes high with the baseline halfway down, and pad is added
    // at both ends. That leaves room for ink rising above or hanging below the advance box.
    const int baseline = 2 * pixelSize;
    QImage scratch;
    double bestSharpness = -1;
    // The offset is applied only along the row, because hinting already settles vertical
    // positions.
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
        // Sum of a² over sum of a reaches 1 when every inked pixel is fully opaque, and drops when
        // ink is smeared across partial pixels. Blank text scores 0.
        const double sharpness = sum > 0 ? squares / sum : 0;
        // bestSharpness starts at -1, so the first phase is always taken. The epsilon means a
        // later phase must be strictly better, and ties keep the earliest offset.
        if (sharpness > bestSharpness + 1e-9) {
            bestSharpness = sharpness;
            scratch = candidate;
        }
    }
    // Start values are chosen so the first ink pixel found replaces them. right < 0 afterwards
    // means no pixel had any alpha.
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int j = 0; j < scratch.height(); ++j)
        for (int i = 0; i < scratch.width(); ++i)
            if (qAlpha(scratch.pixel(i, j)) != 0) {
                left = std::min(left, i);
                right = std::max(right, i);
                top = std::min(top, j);
                bottom = std::max(bottom, j);
            }
    if (right < 0) Fail(QStringLiteral("text '%1' has no ink").arg(text));
    // Firm up the antialiasing: faint fringes go, nearly solid pixels become
    // solid, so the strokes stay dark on a grey key.
    for (int j = top; j <= bottom; ++j)
        for (int i = left; i <= right; ++i) {
            const int a = qAlpha(scratch.pixel(i, j));
            // The box was found before firming, so edge rows or columns made only of faint fringe
            // can end up fully transparent inside the crop.
            const int firm = std::clamp((a - kFringe) * 255 / (kSolid - kFringe), 0, 255);
            // Writes pure black carrying the firmed alpha, which is what CheckPicture requires of
            // ink pixels.
            scratch.setPixel(i, j, qRgba(0, 0, 0, firm));
        }
    // Converts the crop's top row from scratch coordinates to an offset from the baseline.
    return {scratch.copy(left, top, right - left + 1, bottom - top + 1), top - baseline};
}

// Places text on `baseline`, centred on the column `centre2 / 2`, and pushed
// inside the rows bandTop..bandBottom when its ink would leave them.
void PlaceText(Canvas& c, const Ink& ink, int centre2, int baseline, int bandTop, int bandBottom) {
    // Clamps to the band bottom first and then to the band top. A glyph taller than the band
    // therefore keeps its top on bandTop and runs past bandBottom.
    int y = baseline + ink.top;
    const int h = ink.image.height();
    if (y + h - 1 > bandBottom) y = bandBottom - h + 1;
    if (y < bandTop) y = bandTop;
    // centre2 is twice the centre column, so passing the canvas width centres the ink. For
    // example, ink 7 wide on 16 columns gives x = (16-7)/2 = 4, and integer division puts any odd
    // pixel on the right.
    const int x = (centre2 - ink.image.width()) / 2;
    c.Put(ink.image, x, y);
}

void PlaceTextCentred(Canvas& c, const QString& text, int pixelSize, int baseline, int bandTop, int bandBottom) {
    // Renders and centres across the whole canvas.
    PlaceText(c, RenderText(text, pixelSize), c.width(), baseline, bandTop, bandBottom);
}

// ---------------------------------------------------------------------------
// Bitmap font of the small pictures: seven rows from cap line to baseline,
// an eighth row for the tails of , and ;.

const std::map<char, Rows>& SmallFont() {
    // Glyph width comes from the length of its first row, so every row of a glyph should be that
    // long. '.' marks transparent pixels, and glyphs start at the cap line.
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
    // Built once on first use and shared by every caller.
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

// A character missing from the font is fatal, so any new legend text must use only characters the
// font has.
const Rows& Glyph(const std::map<char, Rows>& font, char c) {
    auto it = font.find(c);
    if (it == font.end()) Fail(QStringLiteral("no bitmap glyph for '%1'").arg(QChar(c)));
    return it->second;
}

// Sums glyph widths plus a one-pixel gap between neighbours. "Enter" gives 4+4+3+4+4 = 19 plus 4
// gaps = 23. Empty text gives 0.
int BitmapTextWidth(const std::map<char, Rows>& font, const std::string& text) {
    int w = 0;
    for (char c : text) w += int(Glyph(font, c)[0].size()) + 1;
    return text.empty() ? 0 : w - 1;
}

// Draws `text` with its left edge at x, or centred when x < 0.
void BitmapText(Canvas& c, const std::map<char, Rows>& font, const std::string& text, int x, int y) {
    // Centring is measured against the whole canvas, so an explicit x can never be negative.
    if (x < 0) x = (c.width() - BitmapTextWidth(font, text)) / 2;
    for (char ch : text) {
        const Rows& g = Glyph(font, ch);
        c.Bits(x, y, g);
        // The advance matches BitmapTextWidth: glyph width plus one gap.
        x += int(g[0].size()) + 1;
    }
}

// ---------------------------------------------------------------------------
// The pictures

struct Pair {
    QImage large;
    QImage small;
};

// A character of the large two-character pictures: 13 pixels, which gives
// digits ten rows; the grave accent is tiny at that size and gets drawn
// bigger, and glyphs taller than their half of the picture (brackets, bars)
// are shrunk until they leave a gap to the other half.
Ink PairGlyph(char c) {
    // A glyph taller than 11 rows is rendered again one pixel size smaller until it fits. Eleven
    // rows is exactly the height of each band CharacterPair uses (0..10 and 13..23), leaving rows
    // 11 and 12 free.
    const QString text(QChar::fromLatin1(c));
    int size = c == '`' ? 20 : 13;
    Ink ink = RenderText(text, size);
    while (ink.image.height() > 11) ink = RenderText(text, --size);
    return ink;
}

// The shifted character above, the plain one below, as on a key cap.
Pair CharacterPair(char upper, char lower) {
    // The upper glyph sits on baseline 11 within rows 0..10, and the lower one on baseline 23
    // within rows 13..23. A glyph whose ink would leave its band is pushed back in.
    Canvas large(16, kLargeHeight);
    PlaceText(large, PairGlyph(upper), large.width(), 11, 0, 10);
    PlaceText(large, PairGlyph(lower), large.width(), 23, 13, 23);

    // The upper bitmap glyph takes rows 0..6, and the lower one rows 8..14, or up to 15 for the
    // tails of ',' and ';'. Each is centred in 9 columns.
    Canvas small(9, kSmallHeight);
    BitmapText(small, SmallFont(), std::string(1, upper), -1, 0);
    BitmapText(small, SmallFont(), std::string(1, lower), -1, 8);
    return {large.image(), small.image()};
}

// The large arrow runs from column 3 to 26 with a head 12 rows tall, rows 6..17. The small one
// runs from column 2 to 17 with a head over rows 4..11.
Pair Backspace() {
    Canvas large(30, kLargeHeight);
    large.Arrow(Dir::Left, 3, 11, 24, 2, 6);
    Canvas small(20, kSmallHeight);
    small.Arrow(Dir::Left, 2, 7, 16, 2, 4);
    return {large.image(), small.image()};
}

// Horizontal arrows get a wider canvas and vertical ones a narrower one. Each pair of opposite
// directions uses mirrored tip positions, for example large Left at column 2 and Right at column
// 19, both covering columns 2..19.
Pair Cursor(Dir dir) {
    const bool across = dir == Dir::Left || dir == Dir::Right;
    Canvas large(across ? 22 : 14, kLargeHeight);
    Canvas small(across ? 14 : 10, kSmallHeight);
    switch (dir) {
        case Dir::Left:
            large.Arrow(dir, 2, 11, 18, 2, 6);
            small.Arrow(dir, 1, 7, 12, 2, 4);
            break;
        case Dir::Right:
            large.Arrow(dir, 19, 11, 18, 2, 6);
            small.Arrow(dir, 12, 7, 12, 2, 4);
            break;
        case Dir::Up:
            large.Arrow(dir, 6, 3, 18, 2, 6);
            small.Arrow(dir, 4, 2, 12, 2, 4);
            break;
        case Dir::Down:
            large.Arrow(dir, 6, 20, 18, 2, 6);
            small.Arrow(dir, 4, 13, 12, 2, 4);
            break;
    }
    return {large.image(), small.image()};
}

// The return arrow: down from the top right, then left to an arrow head.
void ReturnArrow(Canvas& c, int left, int right, int top, int bottom, int shaft, int head) {
    // Placing the tip here puts the widest head row exactly on `bottom`. The head reaches tipY +
    // shaft - 1 + (head - 1) = bottom. For example, KeypadEnter large with bottom 19, head 6 and
    // shaft 2 gives tipY 13, so the head covers rows 8..19.
    const int tipY = bottom - head - shaft + 2;  // top row of the horizontal shaft
    c.Arrow(Dir::Left, left, tipY, right - left + 1, shaft, head);
    // The vertical stroke lies on the last `shaft` columns and reaches down to the lower row of
    // the horizontal shaft, so the two join into one corner.
    c.Fill(right - shaft + 1, top, shaft, tipY - top + shaft);
}

Pair Enter() {
    const Ink word = RenderText(QStringLiteral("Enter"), 10);
    // The word's width can widen the key beyond 26 columns, keeping at least two blank columns on
    // each side.
    Canvas large(std::max(26, word.image.width() + 4), kLargeHeight);
    PlaceText(large, word, large.width(), 9, 1, 9);
    // With bottom 22, head 4 and shaft 2, the horizontal shaft sits on rows 18..19 and the head
    // covers rows 15..22, below the word's band of rows 1..9.
    ReturnArrow(large, 3, large.width() - 4, 12, 22, 2, 4);

    const std::string text = "Enter";
    // 23 columns of "Enter" plus one on each side gives 25 columns. The arrow below covers columns
    // 2..22 with its head on rows 10..14.
    Canvas small(BitmapTextWidth(SmallFont(), text) + 2, kSmallHeight);
    BitmapText(small, SmallFont(), text, -1, 0);
    ReturnArrow(small, 2, small.width() - 3, 9, 14, 1, 3);
    return {large.image(), small.image()};
}

Pair KeypadEnter() {
    Canvas large(20, kLargeHeight);
    ReturnArrow(large, 2, 16, 3, 19, 2, 6);
    Canvas small(13, kSmallHeight);
    ReturnArrow(small, 1, 11, 2, 12, 2, 4);
    return {large.image(), small.image()};
}

// Tab: left to a bar above, right to a bar below.
Pair Tab() {
    Canvas large(24, kLargeHeight);
    // The bar's ten rows (1..10) match the widest head row of the arrow next to it. With tip row
    // 5, shaft 2 and head 5, the widest row spans rows 5-4..6+4 = 1..10.
    large.Fill(1, 1, 2, 10);
    large.Arrow(Dir::Left, 3, 5, 19, 2, 5);
    large.Fill(21, 13, 2, 10);
    large.Arrow(Dir::Right, 20, 17, 19, 2, 5);

    Canvas small(14, kSmallHeight);
    // The small bars are one pixel wide and seven rows tall, matching a head of 4 on a one-pixel
    // shaft: rows 0..6 above and 8..14 below.
    small.Fill(1, 0, 1, 7);
    small.Arrow(Dir::Left, 2, 3, 11, 1, 4);
    small.Fill(12, 8, 1, 7);
    small.Arrow(Dir::Right, 11, 11, 11, 1, 4);
    return {large.image(), small.image()};
}

// Shift: an outlined arrow pointing up.
Pair Shift() {
    Canvas large(20, kLargeHeight);
    // The large arrow is all head: eight rows (1..8) widening to columns 2..17. The body fills
    // columns 5..14, rows 9..22, and Hollow then keeps a two-pixel outline of the combined shape.
    large.Arrow(Dir::Up, 9, 1, 8, 2, 8);
    large.Fill(5, 9, 10, 14);
    large.Hollow(2);

    Canvas small(13, kSmallHeight);
    // The small shape is built the same way at half weight: a head on rows 1..6 and a body on
    // columns 4..8, rows 7..14, outlined one pixel thick.
    small.Arrow(Dir::Up, 6, 1, 6, 1, 6);
    small.Fill(4, 7, 5, 8);
    small.Hollow(1);
    return {large.image(), small.image()};
}

Pair Camera() {
    Canvas large(26, kLargeHeight);
    {
        // The painter lives only inside this block, so its drawing is finished before
        // large.image() is used below.
        SmoothPainter p(large);
        QPainterPath body;
        body.addRoundedRect(QRectF(1, 6, 24, 16), 3, 3);
        p.drawPath(body);
        QPainterPath finder;
        finder.moveTo(8, 7);
        finder.lineTo(10, 3);
        finder.lineTo(16, 3);
        finder.lineTo(18, 7);
        finder.closeSubpath();
        p.drawPath(finder);
        p.drawRect(QRectF(3, 4, 4, 2));
        QPainterPath ring;
        ring.addEllipse(QPointF(13, 14), 6.2, 6.2);
        // The ring is cleared before the lens disk is drawn into it, leaving a transparent gap
        // between body and lens. The glint is then cut out of the lens.
        p.Clear(ring);
        p.drawEllipse(QPointF(13, 14), 4.4, 4.4);
        QPainterPath glint;
        glint.addEllipse(QPointF(11.5, 12.5), 1.3, 1.3);
        p.Clear(glint);
    }

    Canvas small(16, kSmallHeight);
    // Twelve rows starting at row 2 occupy rows 2..13, roughly centring the camera in 16 rows.
    small.Bits(0, 2,
               {
                   "......####......",
                   ".##..######.....",
                   "################",
                   "######....######",
                   "#####......#####",
                   "####..####..####",
                   "####.##.###.####",
                   "####.######.####",
                   "####..####..####",
                   "#####......#####",
                   "######....######",
                   ".##############.",
               });
    return {large.image(), small.image()};
}

// The window flag: four panes.
Pair WindowFlag() {
    Canvas large(22, kLargeHeight);
    // Four 9x9 panes with a two-pixel gap, on columns 10..11 and rows 11..12, between them.
    large.Fill(1, 2, 9, 9);
    large.Fill(12, 2, 9, 9);
    large.Fill(1, 13, 9, 9);
    large.Fill(12, 13, 9, 9);

    Canvas small(15, kSmallHeight);
    // Four 6x6 panes with a one-pixel gap, on column 7 and row 7.
    small.Fill(1, 1, 6, 6);
    small.Fill(8, 1, 6, 6);
    small.Fill(1, 8, 6, 6);
    small.Fill(8, 8, 6, 6);
    return {large.image(), small.image()};
}

// The menu key: a menu with a mouse pointer on it.
Pair Menu() {
    const Rows largePointer = {
        "#........", "##.......", "###......", "####.....", "#####....", "######...", "#######..",
        "########.", "#########", "####.....", "##.##....", "#..##....", "....##...", "....##...",
    };
    Canvas large(22, kLargeHeight);
    // Fill then Erase leaves a one-pixel frame. The lines across it sit on columns 4..11, two rows
    // each.
    large.Fill(1, 1, 15, 20);
    large.Erase(2, 2, 13, 18);
    for (int row : {4, 8, 12, 16}) large.Fill(4, row, 8, 2);
    // The pointer is drawn on its own canvas so that EraseAround can first cut a one-pixel margin
    // into the menu where the pointer will go. The pointer then overhangs the frame to the right.
    Canvas pointer(9, 14);
    pointer.Bits(0, 0, largePointer);
    large.EraseAround(pointer, 11, 9);
    large.Put(pointer.image(), 11, 9);

    const Rows smallPointer = {
        "#.....", "##....", "###...", "####..", "#####.", "######", "###...", "#.##..", "...#..",
    };
    Canvas small(14, kSmallHeight);
    // The small menu frame spans columns 0..9 and rows 1..13. The pointer is placed at (7, 6) and
    // covers columns 7..12, rows 6..14.
    small.Fill(0, 1, 10, 13);
    small.Erase(1, 2, 8, 11);
    for (int row : {4, 6, 8, 10}) small.Fill(2, row, 6, 1);
    Canvas smallPtr(6, 9);
    smallPtr.Bits(0, 0, smallPointer);
    small.EraseAround(smallPtr, 7, 6);
    small.Put(smallPtr.image(), 7, 6);
    return {large.image(), small.image()};
}

// A lamp of a lock key, lit.
void LargeLamp(Canvas& c, qreal cx, qreal cy) {
    // The painter ends with this function, so the drawing is complete on return.
    SmoothPainter p(c);
    p.drawEllipse(QPointF(cx, cy), 4.0, 4.0);
    p.setBrush(QColor::fromRgba(kLamp));
    // A green disk over a black one of radius 4.0 leaves a black ring about 1.1 pixels wide.
    // Blended edge pixels keep red and blue at 0, which CheckPicture accepts.
    p.drawEllipse(QPointF(cx, cy), 2.9, 2.9);
}

// The 2x2 green centre is exactly the four opaque green pixels CheckPicture requires of a lamp
// slot. The '.' corners leave whatever lies below.
void SmallLamp(Canvas& c, int x, int y) { c.Bits(x, y, {".##.", "#gg#", "#gg#", ".##."}); }

Pair NumLock() {
    const Ink word = RenderText(QStringLiteral("Num"), 10);
    Canvas large(std::max(24, word.image.width() + 4), kLargeHeight);
    PlaceText(large, word, large.width(), 9, 1, 9);
    // The arrow's two shaft columns end on mid/2 and the lamp is centred at mid + mid/2, so each
    // sits in the middle of its half. At width 24 that is columns 5..6 and x = 18.
    const int mid = large.width() / 2;
    large.Arrow(Dir::Down, mid / 2 - 1, 22, 10, 2, 4);
    LargeLamp(large, mid + mid / 2, 17.5);

    Canvas small(16, kSmallHeight);
    // "Num" is 5+4+5 pixels plus two gaps, which is 16, so the word fills the small canvas from
    // column 0.
    BitmapText(small, SmallFont(), "Num", -1, 0);
    small.Arrow(Dir::Down, 4, 15, 7, 1, 3);
    SmallLamp(small, 10, 10);
    return {large.image(), small.image()};
}

Pair CapsLock() {
    Canvas large(26, kLargeHeight);
    {
        SmoothPainter p(large);
        QPainterPath shackle;
        shackle.moveTo(4.5, 11);
        shackle.lineTo(4.5, 7.5);
        // Starting at the rectangle's left point, a sweep of -180 degrees runs over the top to the
        // right leg at x = 14.5.
        shackle.arcTo(QRectF(4.5, 2, 10, 11), 180, -180);
        shackle.lineTo(14.5, 11);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgba(kInk), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(shackle);
        // Pen and brush are reset so the body below is filled rather than stroked.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawRoundedRect(QRectF(2, 10, 15, 12), 1.5, 1.5);
        QPainterPath keyhole;
        keyhole.addEllipse(QPointF(9.5, 14.5), 1.9, 1.9);
        keyhole.addRect(QRectF(8.7, 15, 1.6, 4));
        // The keyhole is cut through the filled body as a circle plus a slot.
        p.Clear(keyhole);
    }
    LargeLamp(large, 21.5, 16.5);

    Canvas small(16, kSmallHeight);
    // Thirteen rows from row 1 fill rows 1..13. The lamp at (11, 8) sits to the right of the
    // nine-column lock.
    small.Bits(0, 1,
               {
                   "..#####..",
                   ".##...##.",
                   ".#.....#.",
                   ".#.....#.",
                   ".#.....#.",
                   "#########",
                   "#########",
                   "####.####",
                   "####.####",
                   "####.####",
                   "#########",
                   "#########",
                   "#########",
               });
    SmallLamp(small, 11, 8);
    return {large.image(), small.image()};
}

// Keypad operators: one big symbol.
Pair KeypadSymbol(char symbol, const Rows& smallArt) {
    Canvas large(16, kLargeHeight);
    if (symbol == '-' || symbol == '+') {
        // The font's are short and thin next to / and *.
        large.Fill(1, 11, 13, 3);
        if (symbol == '+') large.Fill(6, 6, 3, 13);
    } else {
        const Ink ink = RenderText(QString(QChar::fromLatin1(symbol)), 20);
        // Centred on its ink box in both directions, ignoring the baseline, like the other single
        // symbols.
        large.Put(ink.image, (large.width() - ink.image.width()) / 2, (kLargeHeight - ink.image.height()) / 2);
    }

    Canvas small(12, kSmallHeight);
    const int w = int(smallArt[0].size());
    const int h = int(smallArt.size());
    // The small art is centred in both directions. For example, the 6x10 slash lands at (3, 3).
    small.Bits((small.width() - w) / 2, (kSmallHeight - h) / 2, smallArt);
    return {large.image(), small.image()};
}

// Navigation legends below the keypad digits. The page marks are two
// stacked arrow heads.
enum class Legend { None, Ins, End, Del, Down, Left, Right, Up, Home, PageUp, PageDown };

void LargeLegend(Canvas& c, Legend legend) {
    // On the 20-column keypad canvas mid is 10. Horizontal arrows span mid-6..mid+5 and the other
    // legends stay within rows 14..23, below the digit.
    const int mid = c.width() / 2;  // shafts of two pixels sit on mid-1, mid
    switch (legend) {
        case Legend::None: break;
        case Legend::Ins: PlaceTextCentred(c, QStringLiteral("Ins"), 9, 22, 14, 23); break;
        case Legend::End: PlaceTextCentred(c, QStringLiteral("End"), 9, 22, 14, 23); break;
        case Legend::Del: PlaceTextCentred(c, QStringLiteral("Del"), 9, 22, 14, 23); break;
        case Legend::Down: c.Arrow(Dir::Down, mid - 1, 22, 9, 2, 4); break;
        case Legend::Up: c.Arrow(Dir::Up, mid - 1, 14, 9, 2, 4); break;
        case Legend::Left: c.Arrow(Dir::Left, mid - 6, 16, 12, 2, 4); break;
        case Legend::Right: c.Arrow(Dir::Right, mid + 5, 16, 12, 2, 4); break;
        case Legend::Home:
            c.Bits(mid - 5, 14,
                   {
                       "##########",
                       "##########",
                       "##........",
                       "##.#####..",
                       "##.####...",
                       "##.#####..",
                       "##.##.###.",
                       "##.#...###",
                       "##......##",
                   });
            break;
        case Legend::PageUp:
            // Each mark is an arrow of length 4 made entirely of head, on rows 14..17 and 19..22,
            // so two stacked heads read as "page".
            c.Arrow(Dir::Up, mid - 1, 14, 4, 2, 4);
            c.Arrow(Dir::Up, mid - 1, 19, 4, 2, 4);
            break;
        case Legend::PageDown:
            c.Arrow(Dir::Down, mid - 1, 22, 4, 2, 4);
            c.Arrow(Dir::Down, mid - 1, 17, 4, 2, 4);
            break;
    }
}

void SmallLegend(Canvas& c, Legend legend) {
    // On the 14-column small canvas mid is 7. The legends occupy rows 9..15, below the digit's
    // rows 0..6.
    const int mid = c.width() / 2;  // one-pixel shafts sit on mid
    switch (legend) {
        case Legend::None: break;
        // Tiny capitals are five rows tall, drawn on rows 10..14 and centred horizontally.
        case Legend::Ins: BitmapText(c, TinyFont(), "INS", -1, 10); break;
        case Legend::End: BitmapText(c, TinyFont(), "END", -1, 10); break;
        case Legend::Del: BitmapText(c, TinyFont(), "DEL", -1, 10); break;
        case Legend::Down: c.Arrow(Dir::Down, mid, 15, 7, 1, 3); break;
        case Legend::Up: c.Arrow(Dir::Up, mid, 9, 7, 1, 3); break;
        case Legend::Left: c.Arrow(Dir::Left, mid - 3, 12, 7, 1, 3); break;
        case Legend::Right: c.Arrow(Dir::Right, mid + 3, 12, 7, 1, 3); break;
        case Legend::Home:
            c.Bits(mid - 3, 9,
                   {
                       "#######",
                       "#......",
                       "#.###..",
                       "#.##...",
                       "#.#.#..",
                       "#....#.",
                       "#.....#",
                   });
            break;
        case Legend::PageUp:
            // Two three-row heads on rows 9..11 and 13..15, with a blank row between them.
            c.Arrow(Dir::Up, mid, 9, 3, 1, 3);
            c.Arrow(Dir::Up, mid, 13, 3, 1, 3);
            break;
        case Legend::PageDown:
            c.Arrow(Dir::Down, mid, 15, 3, 1, 3);
            c.Arrow(Dir::Down, mid, 11, 3, 1, 3);
            break;
    }
}

// Keypad keys: the digit (or dot) above, the navigation legend below.
Pair Keypad(char digit, Legend legend) {
    Canvas large(20, kLargeHeight);
    Canvas small(14, kSmallHeight);
    // In the catalogue only '5' has no legend.
    if (legend == Legend::None) {
        // A digit without a legend stands in the middle of the key, as every
        // other single symbol does.
        const Ink ink = RenderText(QString(QChar::fromLatin1(digit)), 15);
        large.Put(ink.image, (large.width() - ink.image.width()) / 2, (kLargeHeight - ink.image.height()) / 2);
        // A seven-row digit starts at row (16-7)/2 = 4 and so covers rows 4..10.
        const int glyphRows = int(Glyph(SmallFont(), digit).size());
        BitmapText(small, SmallFont(), std::string(1, digit), -1, (kSmallHeight - glyphRows) / 2);
        return {large.image(), small.image()};
    }
    // The keypad dot is a speck at the digits' size; it gets a bigger font.
    PlaceTextCentred(large, QString(QChar::fromLatin1(digit)), digit == '.' ? 26 : 15, 12, 0, 12);
    LargeLegend(large, legend);

    BitmapText(small, SmallFont(), std::string(1, digit), -1, 0);
    SmallLegend(small, legend);
    return {large.image(), small.image()};
}

// ---------------------------------------------------------------------------
// The catalogue of pictures, by key slot

std::map<int, Pair> DrawAll() {
    std::map<int, Pair> all;
    // Each string holds the shifted character first and the plain character second, as
    // CharacterPair expects. Slots that appear nowhere in this function get no picture and read
    // {0, 0} in the size table.
    const std::pair<int, const char*> pairs[] = {
        {0, "~`"},  {1, "!1"},   {2, "@2"},  {3, "#3"},   {4, "$4"},  {5, "%5"},  {6, "^6"},
        {7, "&7"},  {8, "*8"},   {9, "(9"},  {10, ")0"},  {11, "_-"}, {12, "+="}, {40, "{["},
        {41, "}]"}, {42, "|\\"}, {43, ":;"}, {44, "\"'"}, {46, "<,"}, {47, ">."}, {48, "?/"},
    };
    // Assignment by slot means that if a slot appeared twice, the later picture would win.
    for (const auto& [slot, chars] : pairs) all[slot] = CharacterPair(chars[0], chars[1]);
    all[13] = Backspace();
    all[49] = Enter();
    all[52] = Tab();
    all[53] = Shift();
    all[68] = Cursor(Dir::Left);
    all[69] = Cursor(Dir::Right);
    all[70] = Cursor(Dir::Up);
    all[71] = Cursor(Dir::Down);
    all[77] = Camera();
    // Slot 80 gets the same picture as slot 53, and slots 85 and 86 share one as well.
    all[80] = Shift();
    all[85] = WindowFlag();
    all[86] = WindowFlag();
    all[87] = Menu();
    all[90] = NumLock();
    all[91] = KeypadSymbol(
        '/', {"....##", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", "##....", "##...."});
    all[92] = KeypadSymbol('*', {"...#...", "#..#..#", ".#.#.#.", "..###..", ".#.#.#.", "#..#..#", "...#..."});
    all[93] = KeypadSymbol('-', {"########", "########"});
    all[94] = KeypadSymbol(
        '+', {"...##...", "...##...", "...##...", "########", "########", "...##...", "...##...", "...##..."});
    all[95] = KeypadEnter();
    all[96] = Keypad('0', Legend::Ins);
    all[97] = Keypad('1', Legend::End);
    all[98] = Keypad('2', Legend::Down);
    all[99] = Keypad('3', Legend::PageDown);
    all[100] = Keypad('4', Legend::Left);
    all[101] = Keypad('5', Legend::None);
    all[102] = Keypad('6', Legend::Right);
    all[103] = Keypad('7', Legend::Home);
    all[104] = Keypad('8', Legend::Up);
    all[105] = Keypad('9', Legend::PageUp);
    all[106] = Keypad('.', Legend::Del);
    all[108] = CapsLock();
    return all;
}

// Slots 90 and 108 are NumLock and CapsLock, the only pictures drawn with kLamp. CheckPicture
// accepts green pixels, and demands a lit lamp, only for these two slots.
bool IsLampSlot(int slot) { return slot == 90 || slot == 108; }

// ---------------------------------------------------------------------------
// Output

void WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(QStringLiteral("cannot write %1").arg(path));
    file.write(text.toUtf8());
    if (!file.commit()) Fail(QStringLiteral("cannot write %1").arg(path));
}

void WritePng(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The loop below normalises transparent pixels so that only the artwork itself, and not stray
    // colour in invisible pixels, decides the bytes of the file.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Keep fully transparent pixels at a single value so the files only
    // change when the artwork does.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) == 0) out.setPixel(x, y, kClear);
    if (!out.save(path, "PNG")) Fail(QStringLiteral("cannot write %1").arg(path));
}

QString SizesText(const std::map<int, Pair>& all) {
    QString text;
    QTextStream out(&text);
    out << "// Generated by tools/keycap-art; run tools/keycap-art/regenerate.sh to update.\n"
           "// Sizes in pixels of the built-in key-cap pictures in resources/keycaps/,\n"
           "// {width, height}, large picture first; {0, 0} where a key has none.\n\n"
           "#include \"keycaps/BuiltinPictureSizes.h\"\n\n"
           "namespace tpb {\n\n"
           "const BuiltinPictureSize kBuiltinPictureSizes[117][2] = {\n";
    for (int slot = 0; slot < kSlotCount; ++slot) {
        auto it = all.find(slot);
        int lw = 0, lh = 0, sw = 0, sh = 0;
        if (it != all.end()) {
            lw = it->second.large.width();
            lh = it->second.large.height();
            sw = it->second.small.width();
            sh = it->second.small.height();
        }
        out << QStringLiteral("    /* %1 */ {{%2, %3}, {%4, %5}},\n").arg(slot, 3).arg(lw).arg(lh).arg(sw).arg(sh);
    }
    out << "};\n\n}  // namespace tpb\n";
    return text;
}

// A contact sheet for checking the artwork by eye: each picture magnified
// four times on white and on a button face, then at its real size.
QImage ContactSheet(const std::map<int, Pair>& all) {
    const int zoom = 4;
    const int columns = 3;
    int largeW = 0, smallW = 0;
    for (const auto& entry : all) {
        largeW = std::max(largeW, entry.second.large.width());
        smallW = std::max(smallW, entry.second.small.width());
    }
    const int cellW = 40 + (largeW + smallW) * (2 * zoom + 1) + 6 * 8;
    const int cellH = kLargeHeight * zoom + 16;
    // Rounds up so a partly filled last row still gets a cell row.
    const int rows = (int(all.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    const QColor face(212, 208, 200);
    QPainter p(&sheet);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(14);
    p.setFont(labelFont);
    int index = 0;
    for (const auto& [slot, pair] : all) {
        const int x0 = (index % columns) * cellW;
        const int y0 = (index / columns) * cellH;
        ++index;
        p.setPen(Qt::black);
        p.drawText(QRect(x0 + 4, y0 + 4, 60, 20), Qt::AlignLeft | Qt::AlignTop, QString::number(slot));
        int x = x0 + 40;
        auto show = [&](const QImage& img, const QColor& background, int scale) {
            const QRect box(x, y0 + 4, img.width() * scale, img.height() * scale);
            p.fillRect(box.adjusted(-1, -1, 1, 1), QColor(150, 150, 150));
            p.fillRect(box, background);
            // Nearest-neighbour scaling keeps each source pixel a sharp square block when
            // magnified.
            p.drawImage(box, img.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
            x += box.width() + 8;
        };
        show(pair.large, Qt::white, zoom);
        show(pair.large, face, zoom);
        show(pair.small, Qt::white, zoom);
        show(pair.small, face, zoom);
        show(pair.large, face, 1);
        show(pair.small, face, 1);
        p.setPen(QColor(200, 200, 200));
        p.drawLine(x0, y0 + cellH - 2, x0 + cellW, y0 + cellH - 2);
    }
    return sheet;
}

// ---------------------------------------------------------------------------
// Checks of what is on disk

int gProblems = 0;

// Counts rather than exits, so one --check run reports every problem it finds.
void Problem(const QString& message) {
    std::fprintf(stderr, "check: %s\n", qPrintable(message));
    ++gProblems;
}

void CheckPicture(const QString& path, int slot, int height) {
    QImage img(path);
    // Once the file cannot be read there is nothing left to inspect, so this is the only check
    // that returns early.
    if (img.isNull()) return Problem(QStringLiteral("%1 is missing or unreadable").arg(path));
    if (!img.hasAlphaChannel()) Problem(QStringLiteral("%1 has no alpha channel").arg(path));
    if (img.height() != height) Problem(QStringLiteral("%1 is %2 pixels high").arg(path).arg(img.height()));
    if (img.width() < kMinWidth || img.width() > kMaxWidth)
        Problem(QStringLiteral("%1 is %2 pixels wide").arg(path).arg(img.width()));
    img = img.convertToFormat(QImage::Format_ARGB32);
    int opaqueInk = 0, clear = 0, lamp = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) == 0) {
                ++clear;
                continue;
            }
            // Any nonzero alpha is inspected. Black means all three colour channels are 0 at any
            // alpha; green needs zero red and blue and some green.
            const bool black = qRed(px) == 0 && qGreen(px) == 0 && qBlue(px) == 0;
            const bool green = qRed(px) == 0 && qBlue(px) == 0 && qGreen(px) > 0;
            if (black && qAlpha(px) == 255) ++opaqueInk;
            if (green && qAlpha(px) == 255) ++lamp;
            if (!black && !(green && IsLampSlot(slot)))
                Problem(QStringLiteral("%1: pixel %2,%3 has colour %4").arg(path).arg(x).arg(y).arg(px, 8, 16));
        }
    // A picture needs at least 6 fully opaque black pixels and must be at least a quarter
    // transparent. A lamp slot also needs at least 4 fully opaque green pixels, which both lamp
    // designs meet.
    if (opaqueInk < 6) Problem(QStringLiteral("%1 has almost no opaque black").arg(path));
    if (clear < img.width() * img.height() / 4) Problem(QStringLiteral("%1 is mostly opaque").arg(path));
    if (IsLampSlot(slot) && lamp < 4) Problem(QStringLiteral("%1 has no lit lamp").arg(path));
}

int Check(const QString& root) {
    // The pictures are drawn again only to learn which slots should have files. The files' pixels
    // are judged by CheckPicture's rules, not compared against this drawing.
    const std::map<int, Pair> all = DrawAll();
    const QString keycaps = root + QStringLiteral("/resources/keycaps");

    // The pictures themselves, and no others.
    for (const char* size : {"large", "small"}) {
        // Every file is listed, not only PNGs, so anything besides <slot>.png for a drawn slot is
        // reported. Missing files are caught by CheckPicture below.
        const QStringList files = QDir(keycaps + '/' + size).entryList({QStringLiteral("*")}, QDir::Files);
        QSet<QString> expected;
        for (const auto& entry : all) expected.insert(QStringLiteral("%1.png").arg(entry.first));
        for (const QString& f : files)
            if (!expected.contains(f)) Problem(QStringLiteral("unexpected file %1/%2").arg(size, f));
    }
    for (const auto& entry : all) {
        CheckPicture(QStringLiteral("%1/large/%2.png").arg(keycaps).arg(entry.first), entry.first, kLargeHeight);
        CheckPicture(QStringLiteral("%1/small/%2.png").arg(keycaps).arg(entry.first), entry.first, kSmallHeight);
    }

    // The size table agrees with the files: one row per slot, {0, 0} where no
    // picture exists.
    QFile table(root + QStringLiteral("/src/keycaps/BuiltinPictureSizes.cpp"));
    if (!table.open(QIODevice::ReadOnly)) {
        Problem(QStringLiteral("BuiltinPictureSizes.cpp is missing"));
    } else {
        const QString text = QString::fromUtf8(table.readAll());
        for (int slot = 0; slot < kSlotCount; ++slot) {
            QSize large(0, 0), small(0, 0);
            if (all.count(slot)) {
                // Expected sizes come from the files actually on disk. A missing file gives the
                // null image's size of 0x0, so a missing file also fails the table check.
                large = QImage(QStringLiteral("%1/large/%2.png").arg(keycaps).arg(slot)).size();
                small = QImage(QStringLiteral("%1/small/%2.png").arg(keycaps).arg(slot)).size();
            }
            // The expected row leaves out the leading indentation, so only the row's own text must
            // match.
            const QString row = QStringLiteral("/* %1 */ {{%2, %3}, {%4, %5}},")
                                    .arg(slot, 3)
                                    .arg(large.width())
                                    .arg(large.height())
                                    .arg(small.width())
                                    .arg(small.height());
            if (!text.contains(row))
                Problem(QStringLiteral("size table row for slot %1 should read %2").arg(slot).arg(row));
        }
        // Counting the row endings catches extra or duplicated rows, which the per-slot search
        // above cannot see.
        if (int(text.count(QStringLiteral("}},"))) != kSlotCount)
            Problem(QStringLiteral("size table does not have %1 rows").arg(kSlotCount));
    }

    if (gProblems == 0) std::printf("keycap-art: %d pictures checked, all fine\n", int(all.size()) * 2);
    // Exits with 0 when clean and 1 when problems were found. Usage errors exit with 2 in main.
    return gProblems == 0 ? 0 : 1;
}

int Generate(const QString& root, const QString& sheetPath) {
    const std::map<int, Pair> all = DrawAll();
    const QString keycaps = root + QStringLiteral("/resources/keycaps");
    for (const char* size : {"large", "small"}) {
        // Pictures of slots that no longer have one must not linger.
        QDir dir(keycaps + '/' + size);
        // Only PNGs are removed, so any other file left in these folders remains there and is
        // flagged by --check.
        for (const QString& f : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) dir.remove(f);
    }
    for (const auto& [slot, pair] : all) {
        // Every picture must match the exact heights the size table and CheckPicture assume.
        if (pair.large.height() != kLargeHeight || pair.small.height() != kSmallHeight)
            Fail(QStringLiteral("slot %1 has the wrong height").arg(slot));
        WritePng(QStringLiteral("%1/large/%2.png").arg(keycaps).arg(slot), pair.large);
        WritePng(QStringLiteral("%1/small/%2.png").arg(keycaps).arg(slot), pair.small);
    }
    WriteText(root + QStringLiteral("/src/keycaps/BuiltinPictureSizes.cpp"), SizesText(all));
    // The contact sheet is written only when --sheet was given.
    if (!sheetPath.isEmpty() && !ContactSheet(all).save(sheetPath, "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(sheetPath));
    std::printf("keycap-art: wrote %d pictures below %s\n", int(all.size()) * 2, qPrintable(keycaps));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is created, so painting and font loading run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QStringLiteral("--check")) return Check(args[1]);
    if (args.size() == 1) return Generate(args[0], QString());
    if (args.size() == 3 && args[1] == QStringLiteral("--sheet")) return Generate(args[0], args[2]);
    std::fprintf(stderr,
                 "usage: keycap-art <root> [--sheet <file.png>]\n"
                 "       keycap-art --check <root>\n");
    return 2;
}
