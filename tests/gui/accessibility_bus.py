#!/usr/bin/python3
"""The designer as the desktop's accessibility bus shows it.

  accessibility_bus.py layout FILE
      writes a layout of 20 keys, pictures and captions, to FILE;
  accessibility_bus.py check
      waits for the running designer on the bus, prints the accessible tree
      of its layout window (its visible part) and checks that every key of
      that layout is there as a visible push button with the name it should
      have; walks the whole program (both windows, and the about box opened
      from its menu) and checks that no description holds markup, that the
      windows are frames or dialogs, option buttons radio buttons, keys and
      their check boxes named by the catalogue, and that the about box opens
      with OK focused; then gives the key A the focus, moves it with
      Ctrl+Right (a real X key event) and checks that the bus tells where the
      key went.
"""
import re
import subprocess
import sys
import time

# The keys of the layout and the names a screen reader should find: the
# key's name in the catalogue, whatever caption it shows.
KEYS = {
    0: "Grave Accent", 13: "Backspace", 14: "A", 15: "B", 45: "Space",
    49: "Enter", 50: "Escape", 53: "Shift", 56: "F1", 68: "Left Arrow",
    69: "Right Arrow", 70: "Up Arrow", 71: "Down Arrow", 78: "Buffer",
    117: "Buffer display", 85: "Windows", 88: "Scroll Lock", 90: "Num Lock",
    107: "Extended Key 1", 108: "Caps Lock",
}

# Key check boxes of the main window whose captions say less than their
# names, or say the same as another key's.
CHECK_BOXES = {"Second Ctrl": "Ctrl", "Ctrl": "Ctrl", "Page Up": "PgUp", "Clipboard": "ClipBrd",
               "Scroll Lock": "ScLk"}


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
    if whole_program(pyatspi) != 0:
        return 1
    return announce(pyatspi, window)


def main_window(pyatspi):
    """The main window: the designer's window with the File menu."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "TPBDesigner":
            continue
        for window in app:
            if window is not None and any(n.getRoleName() in ("menu", "menu item") and n.name == "File"
                                          for n in every_node(window)):
                return window
    return None


def every_node(node):
    """node and everything under it, shown or not."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from every_node(child)


MARKUP = re.compile(r"</?[a-zA-Z][^>]*>|&(lt|gt|amp|quot);")


def whole_program(pyatspi):
    """The checks that hold everywhere in the program: plain descriptions,
    the windows' and option buttons' roles, the key names, and the about
    box opened with its OK focused."""
    main = main_window(pyatspi)
    layout = find_window(pyatspi, "Keyboard Layout", 10)
    about = open_about(pyatspi, main)
    failures = []
    for window, role in ((main, "frame"), (layout, "frame"), (about, "dialog")):
        if window is None:
            failures.append("a window is missing on the bus")
            continue
        if window.getRoleName() != role:
            failures.append("%s is a %s, not a %s" % (window.name, window.getRoleName(), role))
    radios = 0
    boxes = {}
    for window in (w for w in (main, layout, about) if w is not None):
        for node in every_node(window):
            if MARKUP.search(node.description or ""):
                failures.append("%s \"%s\" has markup: %s" % (node.getRoleName(), node.name, node.description))
            if node.getRoleName() == "radio button":
                radios += 1
            if node.getRoleName() == "check box" and node.name in CHECK_BOXES:
                boxes[node.name] = node.description
    # Template First/Last, the automatic spacing, the display sizes and the
    # Expand Keys methods.
    if radios < 10:
        failures.append("only %d radio buttons" % radios)
    for name, caption in CHECK_BOXES.items():
        if name not in boxes:
            failures.append("no key check box named \"%s\"" % name)
        elif name != caption and caption not in boxes[name]:
            failures.append("the check box \"%s\" does not say it shows %s: %s" % (name, caption, boxes[name]))
    if about is not None:
        focused = [n for n in every_node(about) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if [n.getRoleName() for n in focused] != ["push button"]:
            failures.append("the about box opens with %s focused" % [str(n) for n in focused])
        about.queryComponent().grabFocus()
        subprocess.run(["xdotool", "key", "Escape"], check=False)
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    if not failures:
        print("no markup in %d descriptions' windows; frames, dialog, %d radio buttons and key names as they "
              "should be; the about box opens on OK" % (3, radios))
    return 1 if failures else 0


def open_about(pyatspi, main):
    """Opens the about box through its menu item, as a screen reader user
    does, and returns its window."""
    if main is None:
        return None
    item = next((n for n in every_node(main)
                 if n.getRoleName() == "menu item" and n.name.startswith("About")), None)
    if item is None:
        return None
    item.queryAction().doAction(0)
    end = time.monotonic() + 10
    while time.monotonic() < end:
        about = find_window(pyatspi, "About", 1)
        if about is not None and about.getState().contains(pyatspi.STATE_SHOWING):
            # No window manager hands the new window the keyboard.
            subprocess.run(["xdotool", "search", "--name", "^About$", "windowfocus", "--sync"], check=False)
            time.sleep(0.5)
            return about
    return None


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
