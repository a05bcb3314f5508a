// tpb_embed_pictures: turns the built-in key-cap pictures and the window
// icon into pixels the program carries in its code, so that start-up needs
// no PNG decoding.
//
// Usage: tpb_embed_pictures OUTPUT.cpp KEYCAPS-FOLDER [ICON.png ...] [ICON.svg]
// Reads KEYCAPS-FOLDER/large/<slot>.png and KEYCAPS-FOLDER/small/<slot>.png,
// the square icon pictures named and the scalable icon's SVG text (kept as
// it is), and writes the tables that
// skin/EmbeddedPictures.h declares. Each picture is kept
// premultiplied when that loses nothing, else as plain ARGB.
//
// The key-cap pictures for screens at 200 %, KEYCAPS-FOLDER/large@2x and
// small@2x, are kept as the PNG files' bytes: as pixels they would be four
// times the size of the others and make the program half as large again,
// for screens that decode the few they show in a moment. Each must be
// exactly twice the size of its picture at 100 %.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <cstdio>
#include <map>

namespace {

struct Entry {
    QImage image;
    bool premultiplied;
};

// A PNG file's pixels; false when it cannot be read.
bool Read(const QString& path, Entry& entry) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "tpb_embed_pictures: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(reader.errorString()));
        return false;
    }
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    const QImage pre = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool lossless = pre.convertToFormat(QImage::Format_ARGB32) == plain;
    entry = {lossless ? pre : plain, lossless};
    return true;
}

// The pictures of one folder by slot number.
std::map<int, Entry> ReadFolder(const QString& folder, bool& ok) {
    std::map<int, Entry> entries;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        bool number = false;
        const int slot = file.chopped(4).toInt(&number);
        if (!number || slot < 0) continue;
        if (!Read(folder + '/' + file, entries[slot])) {
            entries.erase(slot);
            ok = false;
        }
    }
    return entries;
}

// The icon pictures by their width; the SVG file's text goes to `svg`.
std::map<int, Entry> ReadIcons(int count, char** files, QByteArray& svg, bool& ok) {
    std::map<int, Entry> entries;
    for (int i = 0; i < count; ++i) {
        const QString path = QString::fromLocal8Bit(files[i]);
        if (path.endsWith(QStringLiteral(".svg"))) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "tpb_embed_pictures: cannot read %s\n", qPrintable(path));
                ok = false;
            }
            svg = file.readAll();
            continue;
        }
        Entry entry;
        if (!Read(path, entry)) {
            ok = false;
            continue;
        }
        entries[entry.image.width()] = entry;
    }
    return entries;
}

// A picture kept as the bytes of its PNG file.
struct PngEntry {
    QByteArray bytes;
    QSize size;
};

// The PNG files of a folder by slot number, checked against the pictures at
// 100 %: the same slots, each exactly twice the size.
std::map<int, PngEntry> ReadDoubleFolder(const QString& folder, const std::map<int, Entry>& single, bool& ok) {
    std::map<int, PngEntry> entries;
    for (const auto& [slot, entry] : single) {
        const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(slot);
        QFile file(path);
        Entry decoded;
        if (!file.open(QIODevice::ReadOnly) || !Read(path, decoded)) {
            std::fprintf(stderr, "tpb_embed_pictures: %s is missing or unreadable\n", qPrintable(path));
            ok = false;
            continue;
        }
        if (decoded.image.size() != entry.image.size() * 2) {
            std::fprintf(stderr, "tpb_embed_pictures: %s is not twice the size of its picture at 100 %%\n",
                         qPrintable(path));
            ok = false;
            continue;
        }
        entries[slot] = {file.readAll(), decoded.image.size()};
    }
    return entries;
}

// Bytes as the lines of an array's initialiser.
void WriteBytes(QTextStream& out, const QByteArray& bytes) {
    for (int i = 0; i < bytes.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ") << "0x" << QString::number(quint8(bytes[i]), 16) << ",";
    }
}

// One array of bytes for each PNG file, then a table from slot to file, with
// empty rows where there is none.
void WritePngTable(QTextStream& out, const char* name, const std::map<int, PngEntry>& entries) {
    for (const auto& [slot, entry] : entries) {
        out << "const unsigned char " << name << slot << "[] = {";
        WriteBytes(out, entry.bytes);
        out << "\n};\n";
    }
    const int count = entries.empty() ? 0 : entries.rbegin()->first + 1;
    out << "const EmbeddedPng " << name << "Pictures[] = {\n";
    for (int slot = 0; slot < count; ++slot) {
        const auto it = entries.find(slot);
        if (it == entries.end()) {
            out << "    {0, 0, nullptr, 0},\n";
        } else {
            out << "    {" << it->second.size.width() << ", " << it->second.size.height() << ", " << name << slot
                << ", sizeof " << name << slot << "},\n";
        }
    }
    if (count == 0) out << "    {0, 0, nullptr, 0},\n";
    out << "};\n";
    out << "constexpr int " << name << "Count = " << count << ";\n\n";
}

// One array of pixels for each picture, then a table from slot (or width)
// to picture, with empty rows where there is none.
void WriteTable(QTextStream& out, const char* name, const std::map<int, Entry>& entries) {
    for (const auto& [slot, entry] : entries) {
        out << "alignas(4) const unsigned int " << name << slot << "[] = {";
        const QImage& image = entry.image;
        int column = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                out << (column++ % 8 == 0 ? "\n    " : " ") << "0x" << QString::number(row[x], 16) << "u,";
            }
        }
        out << "\n};\n";
    }
    const int count = entries.empty() ? 0 : entries.rbegin()->first + 1;
    out << "const EmbeddedPicture " << name << "Pictures[] = {\n";
    for (int slot = 0; slot < count; ++slot) {
        const auto it = entries.find(slot);
        if (it == entries.end()) {
            out << "    {0, 0, false, nullptr},\n";
        } else {
            out << "    {" << it->second.image.width() << ", " << it->second.image.height() << ", "
                << (it->second.premultiplied ? "true" : "false") << ", " << name << slot << "},\n";
        }
    }
    if (count == 0) out << "    {0, 0, false, nullptr},\n";
    out << "};\n";
    out << "constexpr int " << name << "Count = " << count << ";\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tpb_embed_pictures OUTPUT.cpp KEYCAPS-FOLDER [ICON.png ...] [ICON.svg]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    const std::map<int, Entry> large = ReadFolder(folder + QStringLiteral("/large"), ok);
    const std::map<int, Entry> small = ReadFolder(folder + QStringLiteral("/small"), ok);
    const std::map<int, PngEntry> largeDouble = ReadDoubleFolder(folder + QStringLiteral("/large@2x"), large, ok);
    const std::map<int, PngEntry> smallDouble = ReadDoubleFolder(folder + QStringLiteral("/small@2x"), small, ok);
    QByteArray svg;
    const std::map<int, Entry> icons = ReadIcons(argc - 3, argv + 3, svg, ok);
    if (!ok) return 1;

    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "tpb_embed_pictures: cannot write %s\n", qPrintable(output));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by tpb_embed_pictures from the key-cap and icon pictures; not to be edited.\n"
           "#include \"skin/EmbeddedPictures.h\"\n\n"
           "namespace tpb::qt {\nnamespace {\n\n";
    WriteTable(out, "Large", large);
    WriteTable(out, "Small", small);
    WriteTable(out, "Icon", icons);
    WritePngTable(out, "LargeDouble", largeDouble);
    WritePngTable(out, "SmallDouble", smallDouble);
    out << "const char IconSvgText[] = {";
    WriteBytes(out, svg);
    out << "\n    0};\n\n";
    out << "}  // namespace\n\n"
           "const EmbeddedPicture* EmbeddedKeyCap(int slot, bool large) {\n"
           "    const EmbeddedPicture* table = large ? LargePictures : SmallPictures;\n"
           "    const int count = large ? LargeCount : SmallCount;\n"
           "    if (slot < 0 || slot >= count || table[slot].pixels == nullptr) return nullptr;\n"
           "    return &table[slot];\n"
           "}\n\n"
           "const EmbeddedPng* EmbeddedKeyCapDouble(int slot, bool large) {\n"
           "    const EmbeddedPng* table = large ? LargeDoublePictures : SmallDoublePictures;\n"
           "    const int count = large ? LargeDoubleCount : SmallDoubleCount;\n"
           "    if (slot < 0 || slot >= count || table[slot].bytes == nullptr) return nullptr;\n"
           "    return &table[slot];\n"
           "}\n\n"
           "const char* EmbeddedIconSvg() { return IconSvgText[0] != 0 ? IconSvgText : nullptr; }\n\n"
           "const EmbeddedPicture* EmbeddedIcon(int size) {\n"
           "    if (size < 0 || size >= IconCount || IconPictures[size].pixels == nullptr) return nullptr;\n"
           "    return &IconPictures[size];\n"
           "}\n\n"
           "}  // namespace tpb::qt\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush()) {
        std::fprintf(stderr, "tpb_embed_pictures: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
