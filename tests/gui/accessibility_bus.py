#!/usr/bin/python3
"""The designer as the desktop's accessibility bus shows it.

  accessibility_bus.py layout FILE
      writes a layout of 20 keys, pictures and captions, to FILE;
  accessibility_bus.py check
      waits for the running designer on the bus, prints the accessible tree
      of its layout window (its visible part) and checks that every key of
      that layout is there as a visible push button with the name it should
      have; then gives the key A the focus, moves it with Ctrl+Right (a real
      X key event) and checks that the bus tells where the key went.
"""
import subprocess
import sys
import time

# The keys of the layout and the names a screen reader should find: the
# caption a key shows, else the key's name.
KEYS = {
    0: "Grave Accent", 13: "Backspace", 14: "A", 15: "B", 45: "Space",
    49: "Enter", 50: "Esc", 53: "Shift", 56: "F1", 68: "Left Arrow",
    69: "Right Arrow", 70: "Up Arrow", 71: "Down Arrow", 78: "Buffer",
    117: "Buffer display", 85: "Windows", 88: "ScLk", 90: "Num Lock",
    107: "Extended Key 1", 108: "Caps Lock",
}


def file_position(key):
    """The line of a key within the key block of a version 3 layout file."""
    if key <= 55:
        return key
    if key == 78:
        return 56
    if key == 117:
        return 57
    if key == 79:
        return 58
    if key <= 77:
        return key + 3
    return key + 1


def write_layout(path):
    lines = ["3", "MS Sans Serif", "False", "False", "8", "9000,4200",
             "60,630,9000,4500", "0,0,9000,4200", "0,0", "0,0"]
    block = ["0,0,450,420,False,%d" % position for position in range(118)]
    # Five columns of four keys; the tab order follows the grid.
    for order, key in enumerate(sorted(KEYS)):
        column, row = order % 5, order // 5
        block[file_position(key)] = "%d,%d,1500,800,True,%d" % (
            column * 1800 + 150, row * 1000 + 100, order)
    lines += block + ["9000,4500", "1,1,1,1", "True,True,True", ""]
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


def find_window(pyatspi, caption, seconds):
    """The designer's window with this caption, once the bus shows it."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != "TPBDesigner":
                continue
            for window in app:
                if window is not None and window.name == caption:
                    return window
        time.sleep(0.25)
    return None


def walk(pyatspi, node, depth, buttons, printing):
    """Gathers the names of the visible push buttons under node, and prints
    the tree when asked: role, name, description, extents on the screen."""
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    if showing and node.getRoleName() == "push button":
        buttons.append(node.name)
    if printing and showing:
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            extents = "%d,%d %dx%d" % (box.x, box.y, box.width, box.height)
        except NotImplementedError:
            extents = "-"
        description = node.description
        print("%s%s \"%s\"%s [%s]" % (
            "  " * depth, node.getRoleName(), node.name,
            " (%s)" % description if description else "", extents))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(pyatspi, child, depth + 1, buttons, printing)


def check():
    import pyatspi
    window = find_window(pyatspi, "Keyboard Layout", 30)
    if window is None:
        print("FAIL: the layout window is not on the accessibility bus", file=sys.stderr)
        return 1
    # The keys show once the layout is read: wait for all of them.
    end = time.monotonic() + 20
    while True:
        buttons = []
        walk(pyatspi, window, 0, buttons, False)
        if len(buttons) >= len(KEYS) or time.monotonic() > end:
            break
        time.sleep(0.25)
    buttons = []
    walk(pyatspi, window, 0, buttons, True)
    missing = sorted(set(KEYS.values()) - set(buttons))
    if missing:
        print("FAIL: keys not found by name: %s" % ", ".join(missing), file=sys.stderr)
        return 1
    if len(buttons) != len(KEYS):
        print("FAIL: %d visible keys, not %d" % (len(buttons), len(KEYS)), file=sys.stderr)
        return 1
    print("all %d keys found by name" % len(KEYS))
    return announce(pyatspi, window)


def find_key(pyatspi, node, name):
    if node.getRoleName() == "push button" and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find_key(pyatspi, child, name) if child is not None else None
        if found is not None:
            return found
    return None


def announce(pyatspi, window):
    """Moves the key A with Ctrl+Right and waits for the bus to say so."""
    from gi.repository import GLib
    key = find_key(pyatspi, window, "A")
    before = key.description
    heard = []

    def listen(event):
        if event.source is not None and event.source.name == "A":
            heard.append((event.type, event.source.description))

    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-description", "object:bounds-changed")

    def press():
        subprocess.run(["xdotool", "search", "--name", "^Keyboard Layout$",
                        "windowfocus", "--sync"], check=False)
        key.queryComponent().grabFocus()
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "ctrl+Right"], check=True)
        return False

    GLib.timeout_add(500, press)
    GLib.timeout_add(4000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    for kind, description in heard:
        print("heard %s from \"A\": %s" % (kind, description))
    after = key.description
    if after == before:
        print("FAIL: Ctrl+Right did not move A (%s)" % before, file=sys.stderr)
        return 1
    if not any(kind.startswith("object:property-change:accessible-description")
               and description == after for kind, description in heard):
        print("FAIL: the bus did not tell that A moved from %s to %s" % (before, after),
              file=sys.stderr)
        return 1
    print("A moved from %s to %s, and the bus said so" % (before, after))
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "layout":
        write_layout(sys.argv[2])
        sys.exit(0)
    if len(sys.argv) == 2 and sys.argv[1] == "check":
        sys.exit(check())
    print(__doc__, file=sys.stderr)
    sys.exit(2)
