/*
 * Carries the program's platform calls out with Qt and holds the conversions the views share. Text
 * crosses as UTF-8, colours as 0xRRGGBB and fonts as QFont with a default size. Sizes reach the
 * program in twips, from the primary screen's logical dots per inch. Message boxes run modally
 * over dialogParent_. Settings live in an INI file per application under Qt's user scope.
 */
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace tpb::qt {

// Both directions treat std::string as UTF-8.
QString ToQString(const std::string& text) { return QString::fromStdString(text); }
std::string FromQString(const QString& text) { return text.toStdString(); }

QFont ToQFont(const FontSpec& spec) {
    QFont font(ToQString(spec.name));
    // A size of zero or below gives 8.25 points.
    font.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

// Reads 0xRRGGBB and ignores any higher byte: 0x00FF8000 gives (255, 128, 0).
QColor ToQColor(Color color) { return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

QtPlatform::QtPlatform() {
    // The fonts named in layout files are Windows fonts; let the desktop's
    // sans-serif faces stand in for them.
    const QStringList sans{"Liberation Sans", "Arial", "DejaVu Sans", "Sans Serif"};
    // Each substitute is tried in the list's order when a layout names either font.
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("Microsoft Sans Serif", sans);
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::DoEvents() { QCoreApplication::processEvents(); }

MsgResult QtPlatform::MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                                 MsgIcon icon) {
    QMessageBox box(dialogParent_);
    box.setWindowTitle(ToQString(title));
    // Plain text, so text that looks like markup shows as written.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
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
    // Any result other than Yes, No or Ok, as from Cancel, becomes Cancel.
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Ok: return MsgResult::OK;
        default: return MsgResult::Cancel;
    }
}

ScreenMetrics QtPlatform::Screen() {
    ScreenMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the default ScreenMetrics comes back.
    if (screen == nullptr) return m;
    const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    // An inch is 1440 twips: at 96 dots per inch a pixel is 15 twips, and a screen 1920 pixels
    // wide is 28800 twips.
    m.twipsPerPixelX = 1440.0 / dpiX;
    m.twipsPerPixelY = 1440.0 / dpiY;
    m.width = static_cast<float>(screen->geometry().width() * m.twipsPerPixelX);
    m.height = static_cast<float>(screen->geometry().height() * m.twipsPerPixelY);
    return m;
}

Color QtPlatform::ButtonFaceColor() {
    const QColor c = QApplication::palette().color(QPalette::Button);
    // Packs the palette colour back into 0xRRGGBB, the form ToQColor reads.
    return (static_cast<Color>(c.red()) << 16) | (static_cast<Color>(c.green()) << 8) | static_cast<Color>(c.blue());
}

TextExtent QtPlatform::MeasureText(const FontSpec& font, std::string_view text) {
    const QFontMetricsF metrics(ToQFont(font));
    const ScreenMetrics screen = Screen();
    // The view is read with its length, so it needs no terminating byte.
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The height is the font's line height, not that of the wrapped text.
    return {metrics.horizontalAdvance(s) * screen.twipsPerPixelX, metrics.height() * screen.twipsPerPixelY};
}

void QtPlatform::Quit() {
    // The flag is set before the loop is told to end, so later code can tell that the quit was
    // asked for.
    quitRequested_ = true;
    QCoreApplication::quit();
}

// Ends in a slash so a file name can follow directly.
std::string QtPlatform::ProgramFolder() { return FromQString(QCoreApplication::applicationDirPath() + "/"); }

std::vector<std::string> QtPlatform::Arguments() {
    std::vector<std::string> args;
    const QStringList all = QCoreApplication::arguments();
    // Leaves out the program's own path at index 0.
    for (qsizetype i = 1; i < all.size(); ++i) args.push_back(FromQString(all[i]));
    return args;
}

std::string QtPlatform::AppDataFolder() {
    return FromQString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::string QtPlatform::DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when Qt knows no documents folder.
    if (folder.isEmpty()) folder = QDir::homePath();
    return FromQString(folder);
}

// One INI file per application in the user's configuration folder.
std::string QtPlatform::GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) {
    // The application name serves as both organisation and application, so each application has
    // its own INI file.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, ToQString(application), ToQString(application));
    const QVariant value = settings.value(ToQString(section + "/" + key));
    // A missing key gives the default; a section and key pair maps to group and key in the INI
    // file.
    return value.isValid() ? FromQString(value.toString()) : defaultValue;
}

void QtPlatform::SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                             const std::string& value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, ToQString(application), ToQString(application));
    settings.setValue(ToQString(section + "/" + key), ToQString(value));
}

}  // namespace tpb::qt
