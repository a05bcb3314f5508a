// How the program introduces itself to the desktop.
#pragma once

#include <array>

namespace tpb::qt {

// The sizes of the windows' icon, in pixels.
inline constexpr std::array<int, 6> WindowIconSizes = {16, 22, 24, 32, 48, 64};

// Gives the application its name, its maker, its version and its window
// icon, for the desktop's task bar, its dialogs and its settings. Call once,
// right after QApplication is made.
void SetApplicationIdentity();

}  // namespace tpb::qt
