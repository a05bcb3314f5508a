// The platform's calls for installing and removing the program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <cstdlib>

#include "platform/Installation.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/QtPlatform.h"

namespace tpb::qt {

namespace {

// Where dpkg keeps its database of installed packages.
constexpr const char* DpkgDatabase = "/var/lib/dpkg";

// Reads the bytes as a file name in the local encoding, so paths that are not UTF-8 still reach
// QProcess as they are.
QString FromBytes(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

}  // namespace

bool QtPlatform::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder) {
    QStringList list;
    for (const std::string& argument : arguments) list << FromBytes(argument);
    // Starts the program without waiting for it; false when it could not start.
    return QProcess::startDetached(FromBytes(program), list, FromBytes(folder));
}

void QtPlatform::OpenAddress(const std::string& address, OpenFailed failed) {
    // Parsed strictly, so a malformed address fails instead of being repaired.
    const QUrl url(ToQString(address), QUrl::StrictMode);
    // Only a whole address goes to the opener: one with a scheme, which
    // can never be taken for an option.
    if (!url.isValid() || url.isRelative()) {
        failed();
        return;
    }
    // The opener gets the fully encoded text and the parsed address, and failed is handed on for
    // it to call.
    OpenWithDesktop(url.toString(QUrl::FullyEncoded), url, std::move(failed));
}

std::optional<InstalledProduct> QtPlatform::FindInstalledProduct(const std::string& programFile) {
    // A dpkg package that owns the program comes first; only without one is a manifest looked for.
    if (std::optional<InstalledProduct> package = FindDebianPackage(DpkgDatabase, programFile)) return package;
    return FindManifest(programFile);
}

bool QtPlatform::RemoveManifestFiles(const std::string& manifest) {
    std::vector<std::string> problems;
    // Each problem is logged; the result says whether the removal was complete.
    const bool complete = RemoveManifestInstall(manifest, &problems);
    for (const std::string& problem : problems) LogError(problem);
    return complete;
}

void QtPlatform::DeleteSettingsSection(const std::string& application, const std::string& section) {
    // Removes the group and every key in it from the same INI file GetSetting reads.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, ToQString(application), ToQString(application));
    settings.remove(ToQString(section));
}

std::vector<FolderEntry> QtPlatform::ListFolder(const std::string& folder) { return ListFolderEntries(folder); }

bool QtPlatform::RemoveFolderEntry(const std::string& folder, const std::string& name) {
    return RemoveEntryInFolder(folder, name);
}

std::string QtPlatform::HomeFolder() {
    const char* home = std::getenv("HOME");
    // HOME wins when set and not empty; otherwise Qt's home folder, turned into local file-name
    // bytes.
    std::string folder = home != nullptr && *home != '\0' ? std::string(home) : QFile::encodeName(QDir::homePath()).toStdString();
    // Always ends in a slash; an empty folder becomes "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace tpb::qt
