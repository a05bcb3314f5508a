// How the designer's two windows share the keyboard and the screen with
// each other.
#pragma once

class QWidget;

namespace tpb::qt {

// Once the window manager has framed both windows, moves the layout window
// that the program put right under the main window's client area down
// below the main window's frame, where its title bar covers nothing.
void KeepLayoutWindowBelowMainWindow(QWidget* main, QWidget* layout);

// An access key (Alt and a letter) or another window's shortcut acts in the
// active window only. The toolkit lets a tool window's owner take the keys
// of the tool window: in the layout window, the main window's Alt+R would
// align keys, and its Alt+U would take turns with the layout window's own
// Undo menu.
void KeepShortcutsInActiveWindow();

}  // namespace tpb::qt
