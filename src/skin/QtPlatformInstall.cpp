// The platform's calls for installing and removing the program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>

#include "platform/FolderIdentity.h"
#include "platform/Installation.h"
#include "skin/DesktopOpener.h"
#include "skin/QtPlatform.h"
#include "skin/SettingsFile.h"

namespace tpb::qt {

namespace {

QString FromBytes(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The user's folders for their own files, as the desktop names them (the
// names may be translated, "~/Téléchargements"), with the names they have
// when the desktop says nothing: the user's files may lie under either.
std::vector<std::string> UserFileFolders(const std::string& home) {
    std::vector<std::string> folders;
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation,
          QStandardPaths::MusicLocation, QStandardPaths::PicturesLocation, QStandardPaths::PublicShareLocation,
          QStandardPaths::TemplatesLocation, QStandardPaths::MoviesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty()) folders.push_back(QFile::encodeName(folder).toStdString());
    }
    // The folders as user-dirs.dirs names them, compared as its bytes: Qt
    // reads the file as UTF-8, and a name in another encoding comes back
    // from it as other bytes.
    const std::string config = Environment("XDG_CONFIG_HOME");
    std::string text;
    if (ReadWholeFile((!config.empty() && config[0] == '/' ? config : home + ".config") + "/user-dirs.dirs", 1U << 20,
                      text)) {
        for (std::string& folder : UserDirsFolders(text, home)) folders.push_back(std::move(folder));
    }
    // The same folders as a session may hand them down in its environment.
    for (const char* name : {"XDG_DESKTOP_DIR", "XDG_DOCUMENTS_DIR", "XDG_DOWNLOAD_DIR", "XDG_MUSIC_DIR",
                             "XDG_PICTURES_DIR", "XDG_PUBLICSHARE_DIR", "XDG_TEMPLATES_DIR", "XDG_VIDEOS_DIR"}) {
        const std::string folder = Environment(name);
        if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
    }
    if (!home.empty()) {
        for (const char* name : {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Public", "Templates",
                                 "Videos", "bin", ".local/bin"}) {
            folders.push_back(home + name);
        }
    }
    return folders;
}

}  // namespace

bool QtPlatform::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder) {
    QStringList list;
    for (const std::string& argument : arguments) list << FromBytes(argument);
    return QProcess::startDetached(FromBytes(program), list, FromBytes(folder));
}

void QtPlatform::OpenAddress(const std::string& address, OpenFailed failed) {
    const QUrl url(ToQString(address), QUrl::StrictMode);
    // Only a whole address goes to the opener: one with a scheme, which
    // can never be taken for an option.
    if (!url.isValid() || url.isRelative()) {
        failed();
        return;
    }
    OpenWithDesktop(url.toString(QUrl::FullyEncoded), url, std::move(failed));
}

std::optional<InstalledProduct> QtPlatform::FindInstalledProduct(const std::string& programFile) {
    DpkgQuery packages;
    if (std::optional<InstalledProduct> package = FindDebianPackage(packages, programFile)) return package;
    return FindManifest(programFile);
}

// The folders that stay because they hold other files are no failure:
// they are only noted on standard error.
std::vector<std::string> QtPlatform::RemoveManifestFiles(const std::string& manifest) {
    const ManifestRemoval removal = RemoveManifestInstall(manifest);
    for (const std::string& folder : removal.kept) {
        LogError(folder + ": kept, it is not empty");
    }
    return removal.left;
}

void QtPlatform::DeleteSettingsSection(const std::string& application, const std::string& section) {
    if (!SettingsFileUsable(ToQString(application))) return;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, ToQString(application), ToQString(application));
    settings.remove(ToQString(section));
}

std::vector<FolderEntry> QtPlatform::ListFolder(const std::string& folder) { return ListFolderEntries(folder); }

bool QtPlatform::RemoveFolderEntry(const std::string& folder, const std::string& name) {
    return RemoveEntryInFolder(folder, name);
}

std::vector<std::string> QtPlatform::RemoveChosenFiles(const std::string& folder, const FileChooser& choose) {
    return RemoveChosenInFolder(folder, choose);
}

std::string QtPlatform::HomeFolder() {
    const char* home = std::getenv("HOME");
    std::string folder =
        home != nullptr && *home != '\0' ? std::string(home) : QFile::encodeName(QDir::homePath()).toStdString();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::optional<FileIdentity> QtPlatform::IdentifyFolder(const std::string& folder) { return FolderIdentityOf(folder); }

std::vector<FileIdentity> QtPlatform::SharedFolders() {
    const std::string home = HomeFolder();
    std::vector<std::string> folders = {home, QFile::encodeName(QDir::homePath()).toStdString(), HomeFolderOfUser()};
    for (std::string& folder : UserFileFolders(home)) folders.push_back(std::move(folder));
    for (std::string& folder : SearchPathFolders(Environment("PATH"))) folders.push_back(std::move(folder));
    for (std::string& folder : SystemFolders()) folders.push_back(std::move(folder));
    return FoldersAndThoseAbove(folders);
}

std::vector<FileIdentity> QtPlatform::FoldersOwnedBy(const InstalledProduct& product) {
    switch (product.kind) {
        case ProductKind::DebianPackage: {
            DpkgQuery packages;
            return FoldersOwnedByPackage(packages, product.identifier);
        }
        case ProductKind::Manifest: return FoldersMadeByManifest(product.identifier);
    }
    return {};
}

}  // namespace tpb::qt
