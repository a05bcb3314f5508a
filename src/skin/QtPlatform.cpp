#include "skin/QtPlatform.h"

#include <dirent.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "keycaps/BmpCheck.h"
#include "keycaps/BuiltinPictureSizes.h"
#include "keycaps/UserKeyCaps.h"
#include "skin/DesktopOpener.h"
#include "skin/EmbeddedPictures.h"
#include "skin/SettingsFile.h"

namespace tpb::qt {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }
std::string FromQString(const QString& text) { return text.toStdString(); }

QString ToQLines(const std::string& text) {
    QString lines = ToQString(text);
    lines.replace("\r\n", "\n");
    lines.replace('\r', '\n');
    return lines;
}

QFont ToQFont(const FontSpec& spec) {
    QFont font(ToQString(spec.name));
    font.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

QColor ToQColor(Color color) { return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

namespace {

// A window's picture grows a little with every step of a resize drag. The C
// library would map each new picture from the system, have every page of it
// cleared on first use, and unmap it again when the next step frees it; that
// was most of the time of a step. Kept in the heap, the memory one step
// frees serves the next.
void KeepLargeBuffersInTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace

QtPlatform::QtPlatform(int argc, char** argv) {
    // The arguments as the system passed them: bytes, not re-encoded text.
    argumentsGiven_ = argv != nullptr;
    for (int i = 1; argv != nullptr && i < argc; ++i) {
        if (argv[i] != nullptr) arguments_.emplace_back(argv[i]);
    }
    KeepLargeBuffersInTheHeap();
    // No picture the program reads needs more memory than this to decode.
    QImageReader::setAllocationLimit(64);
    // The fonts named in layout files are Windows fonts; let the desktop's
    // sans-serif faces stand in for them.
    const QStringList sans{"Liberation Sans", "Arial", "DejaVu Sans", "Sans Serif"};
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("Microsoft Sans Serif", sans);
}

void QtPlatform::Beep() {
    if (!displayLost_) QApplication::beep();
}

void QtPlatform::DoEvents() {
    if (!displayLost_) QCoreApplication::processEvents();
}

// The thread sleeps in the window system's wait until an event arrives.
bool QtPlatform::WaitForEvents() {
    if (quitRequested_ || displayLost_) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return !quitRequested_;
}

MsgResult QtPlatform::MessageBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) {
    if (unattended_) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        switch (buttons) {
            case MsgButtons::OK: return MsgResult::OK;
            case MsgButtons::YesNo: return MsgResult::No;
            default: return MsgResult::Cancel;
        }
    }
    QMessageBox box(dialogParent_);
    box.setWindowTitle(ToQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQLines(text));
    switch (icon) {
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
    }
    switch (buttons) {
        case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Ok: return MsgResult::OK;
        default: return MsgResult::Cancel;
    }
}

namespace {
bool standardScreen = false;
}  // namespace

void QtPlatform::UseStandardScreen() { standardScreen = true; }

bool QtPlatform::StandardScreen() { return standardScreen; }

ScreenMetrics QtPlatform::Screen() {
    ScreenMetrics m;
    if (standardScreen) {
        m.width = static_cast<float>(1920 * m.twipsPerPixelX);
        m.height = static_cast<float>(1080 * m.twipsPerPixelY);
        m.limitsWindows = false;
        return m;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return m;
    const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    m.twipsPerPixelX = 1440.0 / dpiX;
    m.twipsPerPixelY = 1440.0 / dpiY;
    m.width = static_cast<float>(screen->geometry().width() * m.twipsPerPixelX);
    m.height = static_cast<float>(screen->geometry().height() * m.twipsPerPixelY);
    return m;
}

Color QtPlatform::ButtonFaceColor() {
    const QColor c = QApplication::palette().color(QPalette::Button);
    return (static_cast<Color>(c.red()) << 16) | (static_cast<Color>(c.green()) << 8) | static_cast<Color>(c.blue());
}

TextExtent QtPlatform::MeasureText(const FontSpec& font, std::string_view text) {
    const ScreenMetrics screen = Screen();
    const QSizeF size =
        textMeasure_.Measure(font, text, 1440.0 / screen.twipsPerPixelX, 1440.0 / screen.twipsPerPixelY);
    return {size.width() * screen.twipsPerPixelX, size.height() * screen.twipsPerPixelY};
}

namespace {

// A file name the system holds may not be valid UTF-8; Qt shows such a name
// with replacement characters, and it no longer encodes back to its bytes.
// Each part of a path chosen in a dialog is therefore matched against the
// names its folder really holds, so the program opens the file the user saw.
std::string FileNameOf(const QString& path) {
    const QStringList parts = path.split('/');
    std::string bytes;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) bytes += '/';
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        const QByteArray encoded = QFile::encodeName(part);
        std::string candidate = bytes + std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) != 0) {
            const std::string folder = bytes.empty() ? "." : bytes;
            if (DIR* dir = ::opendir(folder.c_str())) {
                while (const dirent* entry = ::readdir(dir)) {
                    if (QFile::decodeName(entry->d_name) == part) {
                        candidate = bytes + entry->d_name;
                        break;
                    }
                }
                ::closedir(dir);
            }
        }
        bytes = std::move(candidate);
    }
    return bytes;
}

QString FileNameText(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogOptions& options, bool save) {
    // The desktop's own dialog where it has one; Qt's own where the
    // application asks for it (Qt::AA_DontUseNativeDialogs, as the tests do).
    QFileDialog dialog(parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!options.title.empty()) dialog.setWindowTitle(ToQString(options.title));
    // The dialog cannot tell whether a name it shows with replacement
    // characters exists: the program checks the file it stands for itself,
    // and asks before it overwrites one.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters({ToQString(options.filterText), QFileDialog::tr("All Files (*)")});
    // A folder that is gone by now would leave the dialog in the program's
    // working folder; the home folder is where the user looks next.
    const QString folder = FileNameText(options.folder);
    dialog.setDirectory(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath());
    dialog.selectFile(FileNameText(options.fileName));
    // A name typed without an extension is used as it is.
    dialog.setDefaultSuffix(QString());
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        const QString shown = dialog.selectedFiles().first();
        std::string chosen = FileNameOf(shown);
        struct stat info {};
        const bool exists = ::stat(chosen.c_str(), &info) == 0;
        const QString name = QFileInfo(shown).fileName();
        if (!save && !exists) {
            QMessageBox::warning(
                &dialog, dialog.windowTitle(),
                QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(name));
            continue;
        }
        if (save && exists &&
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            continue;
        }
        return chosen;
    }
}

}  // namespace

std::optional<std::string> QtPlatform::ChooseFileToOpen(const FileDialogOptions& options) {
    return RunFileDialog(dialogParent_, options, false);
}

std::optional<std::string> QtPlatform::ChooseFileToSave(const FileDialogOptions& options) {
    return RunFileDialog(dialogParent_, options, true);
}

IoStatus QtPlatform::ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    return ReadWholeFile(path, maxBytes, bytes);
}

IoStatus QtPlatform::WriteFile(const std::string& path, const std::string& bytes) { return ReplaceFile(path, bytes); }

bool QtPlatform::FileExists(const std::string& path) { return IsRegularFile(path); }

IoStatus QtPlatform::MakeFolders(const std::string& path) { return tpb::MakeFolders(path); }

IoStatus QtPlatform::WritePrivateFile(const std::string& folder, const std::string& stem, const std::string& ending,
                                      const std::string& bytes, std::string& path) {
    return tpb::WritePrivateFile(folder, stem, ending, bytes, path);
}

OpenResult QtPlatform::OpenDocument(const std::string& path, OpenFailed failed) {
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    if (!QFileInfo(file).isFile()) return OpenResult::Missing;
    OpenWithDesktop(file, QUrl::fromLocalFile(file), std::move(failed));
    return OpenResult::Opened;
}

std::vector<std::string> QtPlatform::ListFiles(const std::string& folder, const std::string& ending) {
    return ListFilesEnding(folder, ending);
}

std::optional<std::vector<std::string>> QtPlatform::ListWholeFolder(const std::string& folder,
                                                                    const std::string& ending) {
    return tpb::ListWholeFolder(folder, ending);
}

void QtPlatform::LogError(const std::string& text) { std::fprintf(stderr, "TPBDesigner: %s\n", text.c_str()); }

QImage ReadResourcePng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ToQImage(const EmbeddedPicture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height, picture.width * 4,
                  picture.premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
}

// Each doubled picture is decoded once, and only where a screen shows it:
// start-up at 100 % decodes none.
QImage QtPicture::DoubleImage() const {
    if (doubled_ == nullptr) return {};
    static std::map<const EmbeddedPng*, QImage> decoded;
    auto it = decoded.find(doubled_);
    if (it == decoded.end()) {
        QImage image = QImage::fromData(doubled_->bytes, static_cast<int>(doubled_->size), "PNG");
        if (image.size() == image_.size() * 2) {
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
        } else {
            image = QImage();
        }
        it = decoded.emplace(doubled_, std::move(image)).first;
    }
    return it->second;
}

QImage QtPicture::ForScale(int scale, int& factor) const {
    if (scale >= 2 && scale % 2 == 0) {
        QImage doubled = DoubleImage();
        if (!doubled.isNull()) {
            factor = scale / 2;
            return doubled;
        }
    }
    factor = scale;
    return image_;
}

Picture QtPlatform::BuiltinPicture(int key, bool large) {
    if (tpb::BuiltinPicture(key, large).width == 0) return nullptr;
    const EmbeddedPicture* embedded = EmbeddedKeyCap(key, large);
    if (embedded == nullptr) return nullptr;
    return std::make_shared<QtPicture>(
        ToQImage(*embedded), std::string(":/keycaps/") + (large ? "large/" : "small/") + std::to_string(key) + ".png",
        EmbeddedKeyCapDouble(key, large));
}

namespace {

// A BMP file must hold every pixel its headers promise, and describe the
// picture Qt reads: Qt's reader fills what is missing with black.
bool BmpIsWhole(const QString& file, const QSize& size) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    const std::optional<BmpSize> whole = CheckBmp(std::string_view(bytes.constData(), bytes.size()), MaxUserCapSide);
    // Qt gives the height of a picture stored top-down as the file does,
    // below zero.
    return whole && size.width() == whole->width && std::abs(size.height()) == whole->height;
}

// A whole GIF ends with its trailer byte; a cut-off file does not, and Qt
// would show the part it could decode.
bool GifIsWhole(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 1 || !f.seek(f.size() - 1)) return false;
    return f.read(1) == QByteArray(1, ';');
}

}  // namespace

Picture QtPlatform::LoadPicture(const std::string& path) {
    // Most of the names the program looks up are not there: the system
    // answers that more cheaply than Qt's file information.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    const QString file = ToQString(path);
    const QFileInfo info(file);
    // Key caps are small pictures: a file of many megabytes is not one.
    constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    if (!info.isFile() || info.size() <= 0 || info.size() > MaxFileBytes) return nullptr;
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format != "gif" && format != "bmp") return nullptr;
    // The GIF reader cannot tell the size before decoding; Qt's allocation
    // limit keeps such a decode bounded, and the size is checked after it.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxUserCapSide || size.height() > MaxUserCapSide)) return nullptr;
    if (format == "bmp" && !BmpIsWhole(file, size)) return nullptr;
    if (format == "gif" && !GifIsWhole(file)) return nullptr;
    QImage image;
    if (!reader.read(&image) || image.isNull()) return nullptr;
    if (image.width() > MaxUserCapSide || image.height() > MaxUserCapSide) return nullptr;
    return std::make_shared<QtPicture>(image.convertToFormat(QImage::Format_ARGB32), path);
}

Picture QtPlatform::ScalePicture(const Picture& picture, int widthPixels, int heightPixels) {
    const auto* source = dynamic_cast<const QtPicture*>(picture.get());
    if (source == nullptr || widthPixels <= 0 || heightPixels <= 0) return nullptr;
    QImage scaled = source->Image().scaled(widthPixels, heightPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return std::make_shared<QtPicture>(std::move(scaled), source->Source());
}

// The key's widget runs the drag itself once the pointer moves with the
// button held; the window system needs nothing more at its start.
void QtPlatform::BeginDrag(Control&) {}

// Leaves the event loop without asking the windows again: the program has
// already decided, and closed them.
void QtPlatform::Quit() {
    quitRequested_ = true;
    QCoreApplication::exit(0);
}

namespace {

// A folder that Qt found, as the system's bytes. Qt builds the standard
// folders from environment variables and decodes them as text, which a name
// that is not UTF-8 does not survive; where one of the byte strings the
// folder came from is the folder Qt means, those bytes are taken as they are.
std::string FolderBytes(const QString& folder, std::initializer_list<std::string> candidates) {
    for (const std::string& bytes : candidates) {
        if (!bytes.empty() && QFile::decodeName(QByteArray::fromStdString(bytes)) == folder) return bytes;
    }
    return QFile::encodeName(folder).toStdString();
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

// The folder of the executable itself, as the system names it.
std::string QtPlatform::ProgramFolder() {
    if (!programFolder_.empty()) return programFolder_;
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) break;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(n));
            const std::size_t slash = path.rfind('/');
            if (slash == std::string::npos) break;
            return path.substr(0, slash + 1);
        }
        buffer.resize(buffer.size() * 2);
        if (buffer.size() > 1 << 20) break;
    }
    return FolderBytes(QCoreApplication::applicationDirPath(), {}) + "/";
}

std::vector<std::string> QtPlatform::Arguments() {
    if (argumentsGiven_) return arguments_;
    std::vector<std::string> args;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        const QByteArray bytes = QFile::encodeName(all[i]);
        args.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return args;
}

// Only the folder the session names: a guessed one may belong to nobody
// or to anybody.
std::string QtPlatform::RuntimeFolder() {
    const std::string folder = Environment("XDG_RUNTIME_DIR");
    return !folder.empty() && folder[0] == '/' ? folder : std::string();
}

// $TMPDIR when it names a folder, else /tmp.
std::string QtPlatform::TemporaryFolder() { return FolderBytes(QDir::tempPath(), {Environment("TMPDIR")}); }

// The XDG data folder (~/.local/share unless XDG_DATA_HOME says otherwise).
std::string QtPlatform::AppDataFolder() {
    const std::string home = Environment("HOME");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty() && !home.empty()) return home + "/.local/share";
    if (folder.isEmpty()) return {};
    return FolderBytes(folder, {Environment("XDG_DATA_HOME"), home + "/.local/share"});
}

// The XDG documents folder, or the home folder when there is none: the
// system may name a Documents folder that nobody made.
std::string QtPlatform::DocumentsFolder() {
    const std::string home = Environment("HOME");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return FolderBytes(folder, {home, home + "/Documents"});
}

namespace {

// The settings a command changes are written to their file together, a
// moment after the command is over: each write makes a whole new file and
// waits for the disk, a command such as Open changes several values at once
// (every recent file moves), and the user is not kept waiting for the disk
// while the window shows the command's result. The changed settings stay
// open until then, or until the application ends; the toolkit's settings of
// one file share their values in the program, so reading them meanwhile
// sees the change. Without an application each value is written at once.
class PendingSettings {
public:
    // The open settings of an application.
    static QSettings& Of(const QString& application) {
        PendingSettings& p = Instance();
        std::unique_ptr<QSettings>& open = p.open_[application];
        if (open == nullptr) {
            open = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, application, application);
            // The toolkit would write them as soon as the event loop runs.
            open->installEventFilter(&p.writeLater_);
        }
        return *open;
    }
    // The settings of an application while they are open, else nothing.
    static QSettings* Open(const QString& application) {
        const auto it = Instance().open_.find(application);
        return it != Instance().open_.end() ? it->second.get() : nullptr;
    }
    // Writes the changes a moment later, or at once without an application.
    static void WriteSoon() {
        PendingSettings& p = Instance();
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) {
            Write();
            return;
        }
        if (p.routineFor_ != app) {
            // Whatever is still open when the application ends is written then.
            qAddPostRoutine(&PendingSettings::Write);
            p.routineFor_ = app;
        }
        if (p.queued_) return;
        p.queued_ = true;
        QTimer::singleShot(WriteDelayMs, app, &PendingSettings::Write);
    }
    // Closes settings that hold no change, so that none stays open for
    // nothing.
    static void CloseUnlessChanged() {
        if (!Instance().queued_) Write();
    }
    // Writes every change and closes the settings.
    static void Write() {
        PendingSettings& p = Instance();
        p.queued_ = false;
        p.open_.clear();
    }

private:
    // Never destroyed: the toolkit's own globals that the settings use may
    // be gone by the time static objects are.
    static PendingSettings& Instance() {
        static auto* pending = new PendingSettings;
        return *pending;
    }
    // Long enough for the window to show the command's result first.
    static constexpr int WriteDelayMs = 500;
    class WriteLater : public QObject {
    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            return event->type() == QEvent::UpdateRequest || QObject::eventFilter(watched, event);
        }
    };
    WriteLater writeLater_;
    std::map<QString, std::unique_ptr<QSettings>> open_;
    QCoreApplication* routineFor_ = nullptr;
    bool queued_ = false;
};

}  // namespace

// One INI file per application in the user's configuration folder.
std::string QtPlatform::GetSetting(const std::string& application, const std::string& section, const std::string& key,
                                   const std::string& defaultValue) {
    // Settings still open with a change are read there: a settings object
    // of their own would write them as it closes.
    const QString name = ToQString(application);
    if (!SettingsFileUsable(name)) return defaultValue;
    const QString path = ToQString(section + "/" + key);
    QVariant value;
    if (QSettings* open = PendingSettings::Open(name)) {
        value = open->value(path);
    } else {
        value = QSettings(QSettings::IniFormat, QSettings::UserScope, name, name).value(path);
    }
    return value.isValid() ? FromQString(value.toString()) : defaultValue;
}

void QtPlatform::SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                             const std::string& value) {
    if (!SettingsFileUsable(ToQString(application))) return;
    QSettings& settings = PendingSettings::Of(ToQString(application));
    const QString name = ToQString(section + "/" + key);
    const QString text = ToQString(value);
    // A value the file already holds leaves the file as it is: start-up
    // saves the folders every time, and each save rewrites the whole file.
    const QVariant stored = settings.value(name);
    if (stored.isValid() && stored.toString() == text) {
        PendingSettings::CloseUnlessChanged();
        return;
    }
    settings.setValue(name, text);
    PendingSettings::WriteSoon();
}

}  // namespace tpb::qt
