// The platform of the real program: Qt 6 Widgets on the desktop.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "platform/Platform.h"
#include "skin/TextMeasureCache.h"

class QWidget;

namespace tpb::qt {

struct EmbeddedPng;

// A picture backed by an image. A built-in picture also has itself drawn at
// twice the size, for screens at 200 % and more.
class QtPicture : public PictureData {
public:
    QtPicture(QImage image, std::string source, const EmbeddedPng* doubled = nullptr)
        : PictureData(image.width(), image.height(), std::move(source)), image_(std::move(image)), doubled_(doubled) {}
    const QImage& Image() const { return image_; }
    // The picture twice the size, with a device pixel ratio of 2, decoded
    // the first time any picture needs it; null where there is none.
    QImage DoubleImage() const;
    // The picture to draw where a logical pixel is `scale` device pixels, and
    // the whole factor to enlarge it by: the doubled picture at even scales,
    // else this one. Either way the picture covers its logical size pixel for
    // pixel.
    QImage ForScale(int scale, int& factor) const;

private:
    QImage image_;
    const EmbeddedPng* doubled_;
};

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
// A text whose lines may end in CR LF or a lone CR, with Qt's line ends.
QString ToQLines(const std::string& text);
// The Qt font of a font spec; "MS Sans Serif" becomes a sans-serif face.
QFont ToQFont(const FontSpec& font);

// A PNG picture of the program's own resources. The format is given, so no
// image plugin is loaded to guess it.
QImage ReadResourcePng(const QString& path);
struct EmbeddedPicture;
// A picture the program carries in its code, read where it lies.
QImage ToQImage(const EmbeddedPicture& picture);
QColor ToQColor(Color color);

class QtPlatform : public Platform {
public:
    // argc and argv as QApplication left them, without the options it took.
    explicit QtPlatform(int argc = 0, char** argv = nullptr);

    void Beep() override;
    void DoEvents() override;
    bool WaitForEvents() override;
    std::optional<FontSpec> ChooseFont(const FontSpec& preset) override;
    std::optional<int> ChooseFromList(const ListDialogOptions& options) override;
    MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override;
    ScreenMetrics Screen() override;
    // Batch commands see one screen on every machine, so that a file they
    // write never depends on the screen they ran on: 1920 by 1080 pixels at
    // 96 dots per inch, which places windows but never limits their size.
    static void UseStandardScreen();
    static bool StandardScreen();
    Color ButtonFaceColor() override;
    TextExtent MeasureText(const FontSpec& font, std::string_view text) override;
    void Quit() override;
    void BeginDrag(Control& source) override;

    std::string ProgramFolder() override;
    std::vector<std::string> Arguments() override;
    std::string AppDataFolder() override;
    std::string DocumentsFolder() override;

    std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) override;
    IoStatus ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) override;
    IoStatus WriteFile(const std::string& path, const std::string& bytes) override;
    bool FileExists(const std::string& path) override;
    IoStatus MakeFolders(const std::string& path) override;
    IoStatus WritePrivateFile(const std::string& folder, const std::string& stem, const std::string& ending,
                              const std::string& bytes, std::string& path) override;
    std::string RuntimeFolder() override;
    std::string TemporaryFolder() override;
    OpenResult OpenDocument(const std::string& path, OpenFailed failed) override;
    std::vector<std::string> ListFiles(const std::string& folder, const std::string& ending) override;
    std::optional<std::vector<std::string>> ListWholeFolder(const std::string& folder,
                                                            const std::string& ending) override;
    void LogError(const std::string& text) override;

    Picture BuiltinPicture(int key, bool large) override;
    Picture LoadPicture(const std::string& path) override;
    Picture ScalePicture(const Picture& picture, int widthPixels, int heightPixels) override;

    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override;
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override;

    // The folder the program's own files (messages, help) are looked up in:
    // the executable's folder unless set otherwise, as a test does.
    void SetProgramFolder(std::string folder) { programFolder_ = std::move(folder); }
    // Installing and removing the program (QtPlatformInstall.cpp).
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) override;
    void OpenAddress(const std::string& address, OpenFailed failed) override;
    std::optional<InstalledProduct> FindInstalledProduct(const std::string& programFile) override;
    std::vector<std::string> RemoveManifestFiles(const std::string& manifest) override;
    void DeleteSettingsSection(const std::string& application, const std::string& section) override;
    std::vector<FolderEntry> ListFolder(const std::string& folder) override;
    bool RemoveFolderEntry(const std::string& folder, const std::string& name) override;
    std::vector<std::string> RemoveChosenFiles(const std::string& folder, const FileChooser& choose) override;
    std::string HomeFolder() override;
    std::optional<FileIdentity> IdentifyFolder(const std::string& folder) override;
    std::vector<FileIdentity> SharedFolders() override;
    std::vector<FileIdentity> FoldersOwnedBy(const InstalledProduct& product) override;

    // The window that owns message boxes.
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
    bool QuitRequested() const { return quitRequested_; }
    // With no one to answer them, message boxes go to standard error and
    // take their most cautious answer (OK, No or Cancel); the command-line
    // tools run so.
    void SetUnattended(bool unattended) { unattended_ = unattended; }
    // The display is gone: from now on nothing is shown or waited for, and
    // no event is processed; message boxes go to standard error.
    void DisplayLost() {
        displayLost_ = true;
        unattended_ = true;
    }

private:
    QWidget* dialogParent_ = nullptr;
    std::string programFolder_;
    bool quitRequested_ = false;
    std::vector<std::string> arguments_;
    bool argumentsGiven_ = false;
    bool unattended_ = false;
    bool displayLost_ = false;
    TextMeasureCache textMeasure_;
};

}  // namespace tpb::qt
