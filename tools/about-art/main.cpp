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

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

QImage ProductIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // The tile.
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(74, 132, 214));
    tile.setColorAt(1, QColor(28, 70, 150));
    p.setPen(QPen(QColor(20, 50, 110), 1.5));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 6, 60, 52), 9, 9);

    // Three rows of keys; the middle row has a wide one.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    const double key = 10, gap = 3.2, left = 8.4;
    for (int col = 0; col < 4; ++col) p.drawRoundedRect(QRectF(left + col * (key + gap), 14, key, key), 2, 2);
    p.drawRoundedRect(QRectF(left, 14 + key + gap, 2 * key + gap, key), 2, 2);
    for (int col = 2; col < 4; ++col) p.drawRoundedRect(QRectF(left + col * (key + gap), 14 + key + gap, key, key), 2, 2);
    p.drawRoundedRect(QRectF(left, 14 + 2 * (key + gap), 4 * key + 3 * gap, key - 1), 2, 2);

    // The pointer.
    QPainterPath arrow;
    arrow.moveTo(40, 34);
    arrow.lineTo(40, 58);
    arrow.lineTo(46, 52.5);
    arrow.lineTo(50.5, 62);
    arrow.lineTo(55, 60);
    arrow.lineTo(50.5, 50.5);
    arrow.lineTo(58.5, 50);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(90, 40, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 150, 30));
    p.drawPath(arrow);
    return image;
}

QImage CompanyLogo(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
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
    ok = Save(CompanyLogo(50, 54), root + "/resources/about/company-logo.png") && ok;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ok = Save(ProductIcon(size),
                  root + QString("/resources/icons/hicolor/%1x%1/apps/tpbdesigner.png").arg(size)) && ok;
    }
    QSaveFile qrc(root + "/resources/about/about.qrc");
    if (qrc.open(QIODevice::WriteOnly)) {
        QTextStream out(&qrc);
        out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/about\">\n"
            << "  <file>product-icon.png</file>\n  <file>company-logo.png</file>\n"
            << "</qresource>\n</RCC>\n";
        out.flush();
        ok = qrc.commit() && ok;
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
