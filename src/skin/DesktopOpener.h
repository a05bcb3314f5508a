// Opening a file or an address with the desktop's own program, and telling
// when there is none.
#pragma once

#include <QString>
#include <QUrl>

#include "platform/Platform.h"

namespace tpb::qt {

// Starts the desktop's opener ("xdg-open") with `argument`, a file's path or
// an address. On some desktops the opener hands the work to another program
// and ends at once; on others it runs the browser itself and ends only with
// it, so nobody waits for it: when it ends with a failure (no program for
// that kind of file, or none installed), `failed` runs from the event loop.
// Without the opener, Qt's own search for a browser opens `url`, and
// `failed` runs at once when that finds none.
void OpenWithDesktop(const QString& argument, const QUrl& url, OpenFailed failed);

}  // namespace tpb::qt
