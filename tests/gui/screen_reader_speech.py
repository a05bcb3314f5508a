#!/usr/bin/python3
"""What the screen reader Orca says while a user edits a layout by keyboard.

  screen_reader_speech.py wait
      waits until the running designer shows its key A on the accessibility
      bus;
  screen_reader_speech.py drive ORCA_LOG
      waits for the running designer on the accessibility bus and for Orca,
      gives the key A the focus, moves it with Ctrl+Right, selects it with
      Space, goes on to B with Tab, selects it, widens it with Alt+Right,
      each a real X key event; then checks from Orca's debug log that Orca
      said where the keys went and that they were selected, and that it
      read no markup.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility_bus  # noqa: E402  (the shared layout and bus helpers)


def spoken(log):
    """What Orca said so far, in order (its speech goes nowhere else)."""
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except FileNotFoundError:
        return []
    return re.findall(r"SPEECH OUTPUT: '(.*?)'", text)


def wait_for(log, wanted, after, seconds):
    """The first utterance past index `after` that contains `wanted`, and
    its index; (None, after) when Orca does not say it in time."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        said = spoken(log)
        for i in range(after, len(said)):
            if wanted in said[i]:
                return said[i], i + 1
        time.sleep(0.2)
    return None, after


def key_a(pyatspi):
    """The key A on the bus, once the designer has read its layout."""
    window = accessibility_bus.find_window(pyatspi, "Keyboard Layout", 30)
    if window is None:
        print("FAIL: the layout window is not on the accessibility bus", file=sys.stderr)
        return None
    end = time.monotonic() + 20
    while time.monotonic() < end:
        key = accessibility_bus.find_key(pyatspi, window, "A")
        if key is not None:
            return key
        time.sleep(0.25)
    print("FAIL: the key A is not on the accessibility bus", file=sys.stderr)
    return None


def drive(log):
    import pyatspi
    key = key_a(pyatspi)
    if key is None:
        return 1
    line, _ = wait_for(log, "Screen reader on", 0, 30)
    if line is None:
        print("FAIL: Orca did not start (log: %s)" % log, file=sys.stderr)
        return 1
    subprocess.run(["xdotool", "search", "--name", "^Keyboard Layout$", "windowfocus", "--sync"], check=False)
    key.queryComponent().grabFocus()
    at = 0
    # Each key event, and what Orca must say after it.
    steps = [
        (None, "A push button"),
        ("ctrl+Right", "A, left 251, top 7, 100 by 53"),
        ("space", "template key"),
        ("Tab", "B push button"),
        ("space", "selected"),
        ("alt+Right", "B, left 370, top 7, 101 by 53"),
    ]
    failed = False
    for press, wanted in steps:
        if press is not None:
            # Orca has read what came before before the key goes down.
            time.sleep(1.0)
            subprocess.run(["xdotool", "key", press], check=True)
        line, at = wait_for(log, wanted, at, 20)
        if line is None:
            print("FAIL: after %s Orca did not say \"%s\"" % (press or "the focus", wanted), file=sys.stderr)
            failed = True
            break
        print("after %s Orca said: %s" % (press or "the focus", line))
    said = spoken(log)
    marked = [s for s in said if re.search(r"</?[a-zA-Z][^>]*>", s)]
    if marked:
        print("FAIL: Orca read markup: %s" % marked, file=sys.stderr)
        failed = True
    print("Orca said, in all:")
    for s in said:
        print("  " + s)
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "wait":
        import pyatspi
        sys.exit(0 if key_a(pyatspi) is not None else 1)
    if len(sys.argv) == 3 and sys.argv[1] == "drive":
        sys.exit(drive(sys.argv[2]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
