// tpb_embed_pictures: turns the built-in key-cap pictures into pixels the
// program carries in its code, so that start-up needs no PNG decoding.
//
// Usage: tpb_embed_pictures OUTPUT.cpp KEYCAPS-FOLDER
// Reads KEYCAPS-FOLDER/large/<slot>.png and KEYCAPS-FOLDER/small/<slot>.png
// and writes the tables that platform/qt/EmbeddedKeyCaps.h declares. Each
// picture is kept premultiplied when that loses nothing, else as plain ARGB.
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

// The pictures of one folder by slot number.
std::map<int, Entry> ReadFolder(const QString& folder, bool& ok) {
    std::map<int, Entry> entries;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        bool number = false;
        const int slot = file.chopped(4).toInt(&number);
        if (!number || slot < 0) continue;
        QImageReader reader(folder + '/' + file, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "tpb_embed_pictures: cannot read %s: %s\n", qPrintable(folder + '/' + file),
                         qPrintable(reader.errorString()));
            ok = false;
            continue;
        }
        const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
        const QImage pre = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const bool lossless = pre.convertToFormat(QImage::Format_ARGB32) == plain;
        entries[slot] = {lossless ? pre : plain, lossless};
    }
    return entries;
}

void WriteFolder(QTextStream& out, const char* name, const std::map<int, Entry>& entries) {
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: tpb_embed_pictures OUTPUT.cpp KEYCAPS-FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    const std::map<int, Entry> large = ReadFolder(folder + QStringLiteral("/large"), ok);
    const std::map<int, Entry> small = ReadFolder(folder + QStringLiteral("/small"), ok);
    if (!ok) return 1;

    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "tpb_embed_pictures: cannot write %s\n", qPrintable(output));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by tpb_embed_pictures from the key-cap pictures; not to be edited.\n"
           "#include \"platform/qt/EmbeddedKeyCaps.h\"\n\n"
           "namespace tpb::qt {\nnamespace {\n\n";
    WriteFolder(out, "Large", large);
    WriteFolder(out, "Small", small);
    out << "}  // namespace\n\n"
           "const EmbeddedPicture* EmbeddedKeyCap(int slot, bool large) {\n"
           "    const EmbeddedPicture* table = large ? LargePictures : SmallPictures;\n"
           "    const int count = large ? LargeCount : SmallCount;\n"
           "    if (slot < 0 || slot >= count || table[slot].pixels == nullptr) return nullptr;\n"
           "    return &table[slot];\n"
           "}\n\n"
           "}  // namespace tpb::qt\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush()) {
        std::fprintf(stderr, "tpb_embed_pictures: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
