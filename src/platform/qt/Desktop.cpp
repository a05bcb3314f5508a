#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QIcon>
#include <QString>

#include "app/BuildInfo.h"

static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace tpb::qt {

void SetApplicationIdentity() {
    InitIconResources();
    QApplication::setApplicationName(BuildInfo::ProductName);
    QApplication::setOrganizationName(BuildInfo::CompanyName);
    QApplication::setApplicationVersion(QString("%1.%2.%3")
                                            .arg(BuildInfo::VersionMajor)
                                            .arg(BuildInfo::VersionMinor)
                                            .arg(BuildInfo::VersionRevision));
    // The installed desktop entry, so that a Wayland desktop finds the icon
    // and the name of the windows' program.
    QGuiApplication::setDesktopFileName("tpbdesigner");
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addFile(QString(":/icons/%1.png").arg(size));
    QApplication::setWindowIcon(icon);
}

}  // namespace tpb::qt
