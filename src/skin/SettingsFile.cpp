#include "skin/SettingsFile.h"

#include <sys/stat.h>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

namespace tpb::qt {

bool SettingsFileUsable(const QString& application) {
    // Where QSettings keeps an application's settings in the INI format
    // and the user's scope.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + application +
                         "/" + application + ".ini";
    struct stat st {};
    // stat never opens the file, so it never waits on it.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    static QSet<QString> told;
    if (!told.contains(path)) {
        told.insert(path);
        std::fprintf(stderr, "TPBDesigner: %s: not a regular file; the settings are not read or kept\n",
                     QFile::encodeName(path).constData());
    }
    return false;
}

}  // namespace tpb::qt
