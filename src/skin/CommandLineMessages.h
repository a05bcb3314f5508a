// What the program says on the command line about itself: the command as
// the user started it, and the quiet of the batch commands.
#pragma once

#include <string>

namespace tpb::qt {

// The command that started the program (argv[0]), as the user can type it
// again: single-quoted for the shell when it holds anything but letters,
// digits and "_./+,:@=-"; "tpbdesigner" when there is none.
std::string CommandAsStarted(const char* argv0);

// Keeps Qt's own debug messages and warnings off standard error, so that
// a batch command prints only its own messages; Qt's critical and fatal
// messages still show. Must run before QApplication is made, whose start
// may warn already (a missing XDG_RUNTIME_DIR).
void QuietQtMessages();

}  // namespace tpb::qt
