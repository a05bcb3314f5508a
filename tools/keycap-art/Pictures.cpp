// The pictures, drawn in logical pixels on canvases of the scale asked for.
#include "Pictures.h"

#include <QPainterPath>

#include <algorithm>
#include <string>

#include "Canvas.h"

namespace keycapart {

namespace {

// A character of the large two-character pictures: 13 pixels, which gives
// digits ten rows; the grave accent is tiny at that size and gets drawn
// bigger, and glyphs taller than their half of the picture (brackets, bars)
// are shrunk until they leave a gap to the other half.
Ink PairGlyph(char c, int s) {
    const QString text(QChar::fromLatin1(c));
    // Sizes are in device pixels, so they are multiplied by s here instead of going through the
    // scale overload of RenderText.
    int size = (c == '`' ? 20 : 13) * s;
    // The loop below renders again one device pixel smaller until the cropped ink is at most 11
    // logical rows tall, the height of each band CharacterPair gives.
    Ink ink = RenderText(text, size);
    while (ink.image.height() > 11 * s) ink = RenderText(text, --size);
    return ink;
}

// The shifted character above, the plain one below, as on a key cap.
Pair CharacterPair(char upper, char lower, int s) {
    // The upper glyph sits on baseline 11 within rows 0..10 and the lower one on baseline 23
    // within rows 13..23, keeping rows 11..12 free between them; PlaceText pushes any descent back
    // inside its band.
    Canvas large(16, kLargeHeight, s);
    PlaceText(large, PairGlyph(upper, s), large.width(), 11, 0, 10);
    PlaceText(large, PairGlyph(lower, s), large.width(), 23, 13, 23);

    // Both small glyphs are centred across 9 columns; the lower one starts at row 8, one row below
    // a seven-row upper glyph.
    Canvas small(9, kSmallHeight, s);
    BitmapText(small, SmallFont(), std::string(1, upper), -1, 0);
    BitmapText(small, SmallFont(), std::string(1, lower), -1, 8);
    return {large.image(), small.image()};
}

Pair Backspace(int s) {
    Canvas large(30, kLargeHeight, s);
    // At scale 1 the head spans rows 6..17 around shaft rows 11..12, and the arrow runs over
    // columns 3..26 of 30.
    large.Arrow(Dir::Left, 3, 11, 24, 2, 6);
    Canvas small(20, kSmallHeight, s);
    small.Arrow(Dir::Left, 2, 7, 16, 2, 4);
    return {large.image(), small.image()};
}

Pair Cursor(Dir dir, int s) {
    // The tips are placed so that each large arrow covers logical 2..19 along its axis and each
    // small one 1..12. The large vertical shaft in columns 6..7 leaves six columns on each side of
    // 14.
    const bool across = dir == Dir::Left || dir == Dir::Right;
    Canvas large(across ? 22 : 14, kLargeHeight, s);
    Canvas small(across ? 14 : 10, kSmallHeight, s);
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
    // Chosen so that the head's lowest row, tipY + shaft - 1 + head - 1, lands on bottom: bottom
    // 22, head 4 and shaft 2 give 18, and the head spans rows 15..22.
    const int tipY = bottom - head - shaft + 2;  // top row of the horizontal shaft
    // A length of right - left + 1 makes the horizontal arrow cover columns left..right exactly.
    c.Arrow(Dir::Left, left, tipY, right - left + 1, shaft, head);
    // The riser uses the last shaft columns and runs from top down to the horizontal shaft's last
    // row, so the two strokes meet in a solid corner.
    c.Fill(right - shaft + 1, top, shaft, tipY - top + shaft);
}

Pair Enter(int s) {
    // The picture's width follows the word's at 100 %, at every scale.
    const QString enter = QStringLiteral("Enter");
    // Measured at 10 device pixels, the 100 % size, so the logical width is the same at every
    // scale; 4 adds a margin, and 26 is the minimum.
    Canvas large(std::max(26, RenderText(enter, 10).image.width() + 4), kLargeHeight, s);
    PlaceText(large, RenderText(enter, 10, s), large.width(), 9, 1, 9);
    ReturnArrow(large, 3, large.width() - 4, 12, 22, 2, 4);

    const std::string text = "Enter";
    // The canvas is two columns wider than the centred word. The arrow runs from column 2 to the
    // third column from the right, with its head in rows 10..14 below the text.
    Canvas small(BitmapTextWidth(SmallFont(), text) + 2, kSmallHeight, s);
    BitmapText(small, SmallFont(), text, -1, 0);
    ReturnArrow(small, 2, small.width() - 3, 9, 14, 1, 3);
    return {large.image(), small.image()};
}

Pair KeypadEnter(int s) {
    Canvas large(20, kLargeHeight, s);
    // tipY = 19 - 6 - 2 + 2 = 13, so the head spans rows 8..19 and the riser in columns 15..16
    // rises from row 3.
    ReturnArrow(large, 2, 16, 3, 19, 2, 6);
    Canvas small(13, kSmallHeight, s);
    ReturnArrow(small, 1, 11, 2, 12, 2, 4);
    return {large.image(), small.image()};
}

// Tab: left to a bar above, right to a bar below.
Pair Tab(int s) {
    Canvas large(24, kLargeHeight, s);
    // Each bar is as tall as the arrow head beside it. The upper head fills rows 1..10 and starts
    // at column 3, just right of the bar in columns 1..2. The lower pair mirrors this in rows
    // 13..22, with the bar in columns 21..22.
    large.Fill(1, 1, 2, 10);
    large.Arrow(Dir::Left, 3, 5, 19, 2, 5);
    large.Fill(21, 13, 2, 10);
    large.Arrow(Dir::Right, 20, 17, 19, 2, 5);

    Canvas small(14, kSmallHeight, s);
    // The small version repeats the layout with one-pixel bars: the upper head spans rows 0..6
    // like its bar, and the lower one rows 8..14.
    small.Fill(1, 0, 1, 7);
    small.Arrow(Dir::Left, 2, 3, 11, 1, 4);
    small.Fill(12, 8, 1, 7);
    small.Arrow(Dir::Right, 11, 11, 11, 1, 4);
    return {large.image(), small.image()};
}

// Shift: an outlined arrow pointing up.
Pair Shift(int s) {
    Canvas large(20, kLargeHeight, s);
    // The arrow is all head: rows 1..8, widening to columns 2..17. The stem fills rows 9..22 below
    // it, and Hollow then outlines head and stem together as one shape.
    large.Arrow(Dir::Up, 9, 1, 8, 2, 8);
    large.Fill(5, 9, 10, 14);
    large.Hollow(2);

    Canvas small(13, kSmallHeight, s);
    // The head covers rows 1..6 and columns 1..11, the stem columns 4..8 and rows 7..14; Hollow(1)
    // keeps a rim one logical pixel wide.
    small.Arrow(Dir::Up, 6, 1, 6, 1, 6);
    small.Fill(4, 7, 5, 8);
    small.Hollow(1);
    return {large.image(), small.image()};
}

Pair Camera(int s) {
    Canvas large(26, kLargeHeight, s);
    {
        // The painter is scoped to this block so it ends before the image is copied out. Order
        // matters: the ring is cleared out of the body first and the lens drawn into the hole
        // afterwards, leaving a transparent band between radii 4.4 and 6.2; the glint is cut from
        // the lens last.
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
        p.Clear(ring);
        p.drawEllipse(QPointF(13, 14), 4.4, 4.4);
        QPainterPath glint;
        glint.addEllipse(QPointF(11.5, 12.5), 1.3, 1.3);
        p.Clear(glint);
    }

    Canvas small(16, kSmallHeight, s);
    // Sixteen columns wide from row 2, so the art spans rows 2..13 across the whole small canvas.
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
Pair WindowFlag(int s) {
    Canvas large(22, kLargeHeight, s);
    // Nine-pixel panes with two-pixel gaps in columns 10..11 and rows 11..12; the small version
    // uses six-pixel panes and one-pixel gaps.
    large.Fill(1, 2, 9, 9);
    large.Fill(12, 2, 9, 9);
    large.Fill(1, 13, 9, 9);
    large.Fill(12, 13, 9, 9);

    Canvas small(15, kSmallHeight, s);
    small.Fill(1, 1, 6, 6);
    small.Fill(8, 1, 6, 6);
    small.Fill(1, 8, 6, 6);
    small.Fill(8, 8, 6, 6);
    return {large.image(), small.image()};
}

// The menu key: a menu with a mouse pointer on it.
Pair Menu(int s) {
    const Rows largePointer = {
        "#........", "##.......", "###......", "####.....", "#####....", "######...", "#######..",
        "########.", "#########", "####.....", "##.##....", "#..##....", "....##...", "....##...",
    };
    Canvas large(22, kLargeHeight, s);
    // A fill followed by erasing a rectangle one pixel smaller on each side leaves a one-pixel
    // frame.
    large.Fill(1, 1, 15, 20);
    large.Erase(2, 2, 13, 18);
    for (int row : {4, 8, 12, 16}) large.Fill(4, row, 8, 2);
    // The pointer goes on its own canvas so EraseAround can read its shape. Erasing first cuts a
    // one-pixel margin through the frame and bars, and Put then draws the pointer into that space;
    // in the reverse order, the erase would wipe the pointer out.
    Canvas pointer(9, 14, s);
    pointer.Bits(0, 0, largePointer);
    large.EraseAround(pointer, 11, 9);
    large.Put(pointer, 11, 9);

    const Rows smallPointer = {
        "#.....", "##....", "###...", "####..", "#####.", "######", "###...", "#.##..", "...#..",
    };
    Canvas small(14, kSmallHeight, s);
    small.Fill(0, 1, 10, 13);
    small.Erase(1, 2, 8, 11);
    for (int row : {4, 6, 8, 10}) small.Fill(2, row, 6, 1);
    // The canvas is sized to the art, 6 by 9, and is handled the same way as the large pointer.
    Canvas smallPtr(6, 9, s);
    smallPtr.Bits(0, 0, smallPointer);
    small.EraseAround(smallPtr, 7, 6);
    small.Put(smallPtr, 7, 6);
    return {large.image(), small.image()};
}

// A lamp of a lock key, lit.
void LargeLamp(Canvas& c, qreal cx, qreal cy) {
    // A black disc of radius 4 with a green disc of radius 2.9 drawn over it leaves a dark rim
    // about 1.1 logical pixels wide; the painter ends when the function returns.
    SmoothPainter p(c);
    p.drawEllipse(QPointF(cx, cy), 4.0, 4.0);
    p.setBrush(QColor::fromRgba(kLamp));
    p.drawEllipse(QPointF(cx, cy), 2.9, 2.9);
}

// Four by four pixels: a dark ring around a 2 by 2 green centre.
void SmallLamp(Canvas& c, int x, int y) { c.Bits(x, y, {".##.", "#gg#", "#gg#", ".##."}); }

Pair NumLock(int s) {
    const QString num = QStringLiteral("Num");
    // Same scheme as Enter: the width is measured at 100 %, with a minimum of 24.
    Canvas large(std::max(24, RenderText(num, 10).image.width() + 4), kLargeHeight, s);
    PlaceText(large, RenderText(num, 10, s), large.width(), 9, 1, 9);
    // The arrow's two-pixel shaft is at mid / 2 - 1 and the lamp's centre at mid + mid / 2, about
    // one and three quarters of the way across. At width 24 these are columns 5..6 and x = 18, and
    // the arrow covers rows 13..22.
    const int mid = large.width() / 2;
    large.Arrow(Dir::Down, mid / 2 - 1, 22, 10, 2, 4);
    LargeLamp(large, mid + mid / 2, 17.5);

    Canvas small(16, kSmallHeight, s);
    // "Num" is 16 columns wide, the full canvas, so the centring puts it at column 0.
    BitmapText(small, SmallFont(), "Num", -1, 0);
    // The arrow covers rows 9..15 and, at its head, columns 2..6; the lamp fills columns and rows
    // 10..13.
    small.Arrow(Dir::Down, 4, 15, 7, 1, 3);
    SmallLamp(small, 10, 10);
    return {large.image(), small.image()};
}

Pair CapsLock(int s) {
    Canvas large(26, kLargeHeight, s);
    {
        SmoothPainter p(large);
        // The shackle is an open stroked path. The arc starts at its rect's left point (4.5, 7.5)
        // and sweeps -180 degrees over the top to (14.5, 7.5), then the path runs down to row 11
        // into the body.
        QPainterPath shackle;
        shackle.moveTo(4.5, 11);
        shackle.lineTo(4.5, 7.5);
        shackle.arcTo(QRectF(4.5, 2, 10, 11), 180, -180);
        shackle.lineTo(14.5, 11);
        // The path is stroked rather than filled, so the brush is turned off and a 2.4-wide
        // flat-capped pen is set.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgba(kInk), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(shackle);
        // Restores the painter's fill state before the body and the keyhole.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawRoundedRect(QRectF(2, 10, 15, 12), 1.5, 1.5);
        QPainterPath keyhole;
        keyhole.addEllipse(QPointF(9.5, 14.5), 1.9, 1.9);
        keyhole.addRect(QRectF(8.7, 15, 1.6, 4));
        p.Clear(keyhole);
    }
    // LargeLamp opens its own painter on the same image, so the block above has to close first.
    LargeLamp(large, 21.5, 16.5);

    Canvas small(16, kSmallHeight, s);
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
Pair KeypadSymbol(char symbol, const Rows& smallArt, int s) {
    Canvas large(16, kLargeHeight, s);
    // Solid bars: '-' fills columns 1..13 and rows 11..13. '+' adds columns 6..8 over rows 6..18,
    // and the two bars cross on the centre pixel (7, 12).
    if (symbol == '-' || symbol == '+') {
        // The font's are short and thin next to / and *.
        large.Fill(1, 11, 13, 3);
        if (symbol == '+') large.Fill(6, 6, 3, 13);
    } else {
        // Other symbols are rendered at 20 logical pixels and centred on the key.
        PutTextInMiddle(large, RenderText(QString(QChar::fromLatin1(symbol)), 20, s));
    }

    Canvas small(12, kSmallHeight, s);
    const int w = int(smallArt[0].size());
    const int h = int(smallArt.size());
    // The art is centred with integer division using its first row's width; the 6-column '/' art
    // starts at column 3 of 12.
    small.Bits((small.width() - w) / 2, (kSmallHeight - h) / 2, smallArt);
    return {large.image(), small.image()};
}

// Navigation legends below the keypad digits. The page marks are two
// stacked arrow heads.
enum class Legend { None, Ins, End, Del, Down, Left, Right, Up, Home, PageUp, PageDown };

void LargeLegend(Canvas& c, Legend legend) {
    const int mid = c.width() / 2;  // shafts of two pixels sit on mid-1, mid
    // Every legend stays in rows 13..23 below the digit. Text sits on baseline 22 in band 14..23,
    // and the Up and Down arrows cover rows 14..22. Left and Right both span columns mid-6..mid+5,
    // with heads in rows 13..20. The Home art covers columns mid-5..mid+4 and rows 14..22.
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
        // A length equal to head makes each arrow a bare head; the two heads take rows 14..17 and
        // 19..22, the same rows as a single vertical arrow.
        case Legend::PageUp:
            c.Arrow(Dir::Up, mid - 1, 14, 4, 2, 4);
            c.Arrow(Dir::Up, mid - 1, 19, 4, 2, 4);
            break;
        // The down-pointing heads fill rows 19..22 and 14..17.
        case Legend::PageDown:
            c.Arrow(Dir::Down, mid - 1, 22, 4, 2, 4);
            c.Arrow(Dir::Down, mid - 1, 17, 4, 2, 4);
            break;
    }
}

void SmallLegend(Canvas& c, Legend legend) {
    const int mid = c.width() / 2;  // one-pixel shafts sit on mid
    // Small legends sit in rows 9..15 below a seven-row digit: TinyFont text fills rows 10..14,
    // and the Up and Down arrows rows 9..15. Left, Right and the Home art each span columns
    // mid-3..mid+3.
    switch (legend) {
        case Legend::None: break;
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
        // Bare heads fill rows 9..11 and 13..15; the page-down heads below take the same rows.
        case Legend::PageUp:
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
Pair Keypad(char digit, Legend legend, int s) {
    Canvas large(20, kLargeHeight, s);
    Canvas small(14, kSmallHeight, s);
    // Only the '5' key in DrawAll is drawn without a legend.
    if (legend == Legend::None) {
        // A digit without a legend stands in the middle of the key, as every
        // other single symbol does.
        PutTextInMiddle(large, RenderText(QString(QChar::fromLatin1(digit)), 15, s));
        // The small digit is centred vertically by its own row count.
        const int glyphRows = int(Glyph(SmallFont(), digit).size());
        BitmapText(small, SmallFont(), std::string(1, digit), -1, (kSmallHeight - glyphRows) / 2);
        return {large.image(), small.image()};
    }
    // The keypad dot is a speck at the digits' size; it gets a bigger font.
    PlaceTextCentred(large, QString(QChar::fromLatin1(digit)), digit == '.' ? 26 : 15, 12, 0, 12);
    LargeLegend(large, legend);

    // The small digit fills rows 0..6, clear of the legend starting at row 9.
    BitmapText(small, SmallFont(), std::string(1, digit), -1, 0);
    SmallLegend(small, legend);
    return {large.image(), small.image()};
}

}  // namespace

// ---------------------------------------------------------------------------
// The catalogue of pictures, by key slot

std::map<int, Pair> DrawAll(int s) {
    // Each listed slot is assigned exactly once; unlisted slots are absent from the map.
    std::map<int, Pair> all;
    const std::pair<int, const char*> pairs[] = {
        {0, "~`"},  {1, "!1"},   {2, "@2"},  {3, "#3"},   {4, "$4"},  {5, "%5"},  {6, "^6"},
        {7, "&7"},  {8, "*8"},   {9, "(9"},  {10, ")0"},  {11, "_-"}, {12, "+="}, {40, "{["},
        {41, "}]"}, {42, "|\\"}, {43, ":;"}, {44, "\"'"}, {46, "<,"}, {47, ">."}, {48, "?/"},
    };
    // The first character of each string is the shifted one, drawn in the upper half.
    for (const auto& [slot, chars] : pairs) all[slot] = CharacterPair(chars[0], chars[1], s);
    all[13] = Backspace(s);
    all[49] = Enter(s);
    all[52] = Tab(s);
    // Shift, like WindowFlag below, is drawn anew for each of its two slots.
    all[53] = Shift(s);
    all[68] = Cursor(Dir::Left, s);
    all[69] = Cursor(Dir::Right, s);
    all[70] = Cursor(Dir::Up, s);
    all[71] = Cursor(Dir::Down, s);
    all[77] = Camera(s);
    all[80] = Shift(s);
    all[85] = WindowFlag(s);
    all[86] = WindowFlag(s);
    all[87] = Menu(s);
    all[90] = NumLock(s);
    all[91] = KeypadSymbol(
        '/', {"....##", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", "##....", "##...."}, s);
    all[92] = KeypadSymbol('*', {"...#...", "#..#..#", ".#.#.#.", "..###..", ".#.#.#.", "#..#..#", "...#..."}, s);
    all[93] = KeypadSymbol('-', {"########", "########"}, s);
    all[94] = KeypadSymbol(
        '+', {"...##...", "...##...", "...##...", "########", "########", "...##...", "...##...", "...##..."}, s);
    all[95] = KeypadEnter(s);
    all[96] = Keypad('0', Legend::Ins, s);
    all[97] = Keypad('1', Legend::End, s);
    all[98] = Keypad('2', Legend::Down, s);
    all[99] = Keypad('3', Legend::PageDown, s);
    all[100] = Keypad('4', Legend::Left, s);
    all[101] = Keypad('5', Legend::None, s);
    all[102] = Keypad('6', Legend::Right, s);
    all[103] = Keypad('7', Legend::Home, s);
    all[104] = Keypad('8', Legend::Up, s);
    all[105] = Keypad('9', Legend::PageUp, s);
    all[106] = Keypad('.', Legend::Del, s);
    all[108] = CapsLock(s);
    return all;
}

}  // namespace keycapart
