// The commands of the command line that work without a display: help,
// version, checking, upgrading and rendering layout files.
#pragma once

#include <optional>
#include <string>

namespace tpb::qt {

// True when the command line names one of the commands or of their options
// ("--check", "--size switch", "--check=FILE" ...), so that the program runs
// them on Qt's offscreen platform instead of opening windows. Looks only at
// the arguments before any "--", before QApplication has seen them.
bool WantsCommand(int argc, char** argv);

// The platform Qt is to run on: the last "-platform NAME" of the command
// line, which Qt prefers, else QT_QPA_PLATFORM; empty when neither names one.
std::string ChosenPlatform(int argc, char** argv);

// The X display that "-display NAME" names; empty when there is none.
std::string DisplayArgument(int argc, char** argv);

// Without a command the windows open. An option they know neither is a
// usage error: it is reported on standard error, and the exit status comes
// back; nothing when the windows may open. With qtOptionsLeft (before
// QApplication has taken its own options out of argv), Qt's options and
// their values are passed over.
std::optional<int> CheckWindowArguments(int argc, char** argv, bool qtOptionsLeft);

// Chooses Qt's offscreen platform, unless one is chosen already; must run
// before QApplication is made.
void UseOffscreenPlatform();

// Runs the command the command line asks for and returns the exit status;
// nothing when there is none and the windows should open. argc and argv as
// QApplication left them.
std::optional<int> RunCommand(int argc, char** argv);

}  // namespace tpb::qt
