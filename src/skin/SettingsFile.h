// The settings file of an application, looked at before the toolkit opens
// it: the toolkit reads it with a plain open, which a FIFO (or a device)
// at its place would keep waiting for good.
#pragma once

#include <QString>

namespace tpb::qt {

// Whether the settings of `application` may be opened: their file is a
// regular file or does not exist yet. Anything else at its place is said
// once on standard error; the program then goes on with its defaults and
// keeps no setting.
bool SettingsFileUsable(const QString& application);

}  // namespace tpb::qt
