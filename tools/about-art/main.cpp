// about-art: draws TPBDesigner's product icon and its maker's logo.
//
// The product icon is a blue rounded tile carrying three rows of white key
// caps, the middle row with a wide key, and an orange pointer over the
// bottom right key: a keyboard that is used with a pointer. The logo is a
// dark hexagon with a white "T" standing on a key cap.
//
// Usage:
//   about-art <root>   writes, below <root>:
//     resources/about/product-icon.png   32 x 32, for the about box
//     resources/about/company-logo.png   50 x 54, for the about box
//     resources/about/about.qrc
//     resources/icons/hicolor/<n>x<n>/apps/tpbdesigner.png  n = 16 ... 256
//     resources/icons/hicolor/scalable/apps/tpbdesigner.svg the same drawing
//     resources/about/<name>@2x.png                         twice the size,
//                                                           for 200 %

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

// The product icon's drawing on a grid of 64 x 64 units, shared by the
// pictures and the scalable icon.
const QColor kTileTop(74, 132, 214), kTileBottom(28, 70, 150), kTileEdge(20, 50, 110);
const QRectF kTile(2, 6, 60, 52);
constexpr double kTileRadius = 9, kTileEdgeWidth = 1.5;
const QColor kKeyColour(250, 252, 255);
constexpr double kKeyRadius = 2;
const QColor kPointerColour(255, 150, 30), kPointerEdge(90, 40, 0);
constexpr double kPointerEdgeWidth = 1.6;

// Three rows of keys; the middle row has a wide one.
QList<QRectF> IconKeys() {
    const double key = 10, gap = 3.2, left = 8.4;
    QList<QRectF> keys;
    for (int col = 0; col < 4; ++col) keys.append(QRectF(left + col * (key + gap), 14, key, key));
    keys.append(QRectF(left, 14 + key + gap, 2 * key + gap, key));
    for (int col = 2; col < 4; ++col) keys.append(QRectF(left + col * (key + gap), 14 + key + gap, key, key));
    keys.append(QRectF(left, 14 + 2 * (key + gap), 4 * key + 3 * gap, key - 1));
    return keys;
}

// The pointer's outline.
QPolygonF IconPointer() {
    return QPolygonF({{40, 34}, {40, 58}, {46, 52.5}, {50.5, 62}, {55, 60}, {50.5, 50.5}, {58.5, 50}});
}

QImage ProductIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // The tile.
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, kTileTop);
    tile.setColorAt(1, kTileBottom);
    p.setPen(QPen(kTileEdge, kTileEdgeWidth));
    p.setBrush(tile);
    p.drawRoundedRect(kTile, kTileRadius, kTileRadius);

    p.setPen(Qt::NoPen);
    p.setBrush(kKeyColour);
    for (const QRectF& key : IconKeys()) p.drawRoundedRect(key, kKeyRadius, kKeyRadius);

    QPainterPath arrow;
    arrow.addPolygon(IconPointer());
    arrow.closeSubpath();
    p.setPen(QPen(kPointerEdge, kPointerEdgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPointerColour);
    p.drawPath(arrow);
    return image;
}

// The product icon as SVG, for the icon theme's scalable size and any size
// the pictures do not have.
QString ProductIconSvg() {
    const auto n = [](double v) { return QString::number(v, 'g', 6); };
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"64\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << kTileTop.name() << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << kTileBottom.name() << "\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n";
    out << "  <rect x=\"" << n(kTile.x()) << "\" y=\"" << n(kTile.y()) << "\" width=\"" << n(kTile.width())
        << "\" height=\"" << n(kTile.height()) << "\" rx=\"" << n(kTileRadius) << "\" fill=\"url(#tile)\" stroke=\""
        << kTileEdge.name() << "\" stroke-width=\"" << n(kTileEdgeWidth) << "\"/>\n";
    out << "  <g fill=\"" << kKeyColour.name() << "\">\n";
    for (const QRectF& key : IconKeys()) {
        out << "    <rect x=\"" << n(key.x()) << "\" y=\"" << n(key.y()) << "\" width=\"" << n(key.width())
            << "\" height=\"" << n(key.height()) << "\" rx=\"" << n(kKeyRadius) << "\"/>\n";
    }
    out << "  </g>\n";
    QStringList points;
    for (const QPointF& point : IconPointer()) points << n(point.x()) + ',' + n(point.y());
    out << "  <polygon points=\"" << points.join(' ') << "\" fill=\"" << kPointerColour.name() << "\" stroke=\""
        << kPointerEdge.name() << "\" stroke-width=\"" << n(kPointerEdgeWidth)
        << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    out << "</svg>\n";
    return svg;
}

// The logo of `width` x `height` pixels at 100 %, drawn `scale` times as
// large.
QImage CompanyLogo(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1) p.scale(scale, scale);
    const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) / 2.0 - 1;

    QPainterPath hexagon;
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + i * M_PI / 3;
        const QPointF corner(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0) {
            hexagon.moveTo(corner);
        } else {
            hexagon.lineTo(corner);
        }
    }
    hexagon.closeSubpath();
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, QColor(60, 66, 82));
    fill.setColorAt(1, QColor(24, 28, 38));
    p.setPen(QPen(QColor(255, 150, 30), 2));
    p.setBrush(fill);
    p.drawPath(hexagon);

    // A "T" of two bars on a key cap.
    const double unit = r / 10.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    p.drawRoundedRect(QRectF(cx - 5.5 * unit, cy - 5.5 * unit, 11 * unit, 2.6 * unit), unit * 0.5, unit * 0.5);
    p.drawRoundedRect(QRectF(cx - 1.4 * unit, cy - 4 * unit, 2.8 * unit, 7.5 * unit), unit * 0.5, unit * 0.5);
    p.setBrush(QColor(255, 150, 30));
    p.drawRoundedRect(QRectF(cx - 4.5 * unit, cy + 3.9 * unit, 9 * unit, 1.8 * unit), unit * 0.6, unit * 0.6);
    return image;
}

bool SaveText(const QString& text, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "about-art: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "about-art: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: about-art <root>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = Save(ProductIcon(32), root + "/resources/about/product-icon.png");
    ok = Save(CompanyLogo(50, 54, 1), root + "/resources/about/company-logo.png") && ok;
    // The about box's pictures at twice the size, for screens at 200 %.
    ok = Save(ProductIcon(64), root + "/resources/about/product-icon@2x.png") && ok;
    ok = Save(CompanyLogo(50, 54, 2), root + "/resources/about/company-logo@2x.png") && ok;
    ok = SaveText(ProductIconSvg(), root + "/resources/icons/hicolor/scalable/apps/tpbdesigner.svg") && ok;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ok = Save(ProductIcon(size), root + QString("/resources/icons/hicolor/%1x%1/apps/tpbdesigner.png").arg(size)) &&
             ok;
    }
    QSaveFile qrc(root + "/resources/about/about.qrc");
    if (qrc.open(QIODevice::WriteOnly)) {
        QTextStream out(&qrc);
        out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/about\">\n"
            << "  <file>product-icon.png</file>\n  <file>company-logo.png</file>\n"
            << "  <file>product-icon@2x.png</file>\n  <file>company-logo@2x.png</file>\n"
            << "</qresource>\n</RCC>\n";
        out.flush();
        ok = qrc.commit() && ok;
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
