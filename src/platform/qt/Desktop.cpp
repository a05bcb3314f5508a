#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "app/BuildInfo.h"
#include "platform/qt/EmbeddedPictures.h"
#include "platform/qt/QtPlatform.h"

namespace tpb::qt {

void SetApplicationIdentity() {
    QApplication::setApplicationName(BuildInfo::ProductName);
    QApplication::setOrganizationName(BuildInfo::CompanyName);
    QApplication::setApplicationVersion(QString("%1.%2.%3")
                                            .arg(BuildInfo::VersionMajor)
                                            .arg(BuildInfo::VersionMinor)
                                            .arg(BuildInfo::VersionRevision));
    // The installed desktop entry, so that a Wayland desktop finds the icon
    // and the name of the windows' program.
    QGuiApplication::setDesktopFileName("tpbdesigner");
    // X11 copies every size of a window's icon into each window it makes, so
    // the windows carry the sizes a task bar, a title bar and a window
    // switcher draw; the desktop takes larger ones from the installed theme
    // through the desktop entry.
    QIcon icon;
    for (int size : WindowIconSizes) {
        if (const EmbeddedPicture* picture = EmbeddedIcon(size)) icon.addPixmap(QPixmap::fromImage(ToQImage(*picture)));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace tpb::qt
