// How the program introduces itself to the desktop.
#pragma once

namespace tpb::qt {

// Gives the application its name, its maker, its version and its window
// icon, for the desktop's task bar, its dialogs and its settings. Call once,
// right after QApplication is made.
void SetApplicationIdentity();

}  // namespace tpb::qt
