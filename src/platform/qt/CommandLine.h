// The commands of the command line that work without a display: help,
// version, checking, upgrading and rendering layout files.
#pragma once

#include <optional>

namespace tpb::qt {

// True when the command line asks for one of those commands, so that the
// program runs them on Qt's offscreen platform instead of opening windows.
// Looks only at whole arguments, before QApplication has seen them.
bool WantsCommand(int argc, char** argv);

// Chooses Qt's offscreen platform, unless one is chosen already; must run
// before QApplication is made.
void UseOffscreenPlatform();

// Runs the command the command line asks for and returns the exit status;
// nothing when there is none and the windows should open. argc and argv as
// QApplication left them.
std::optional<int> RunCommand(int argc, char** argv);

}  // namespace tpb::qt
