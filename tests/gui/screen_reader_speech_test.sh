#!/bin/bash
# What the screen reader Orca says while the layout is edited with the
# keyboard: the designer and Orca on a virtual X display of their own, with
# a session bus of their own (dbus-run-session) that starts the
# accessibility bus. Orca's speech goes to a speech server that says nothing
# (orca/tpb_null_speech.py), and what Orca would have said is read from its
# debug log. Skipped (77) only when Orca is not installed (scripts/install-deps.sh
# --test installs it).
#
# Usage: screen_reader_speech_test.sh DESIGNER
set -euo pipefail
designer=$1
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${SCREEN_READER_INSIDE:-}" = 1 ]; then
  # On the session bus: the designer, Orca, then the keys.
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$designer" "$work/twenty.cfg" >>"$work/designer.log" 2>&1 &
  program=$!
  # Orca starts once the designer is on the bus: both asking the session bus
  # to start the accessibility bus at once can leave Orca waiting for ever.
  /usr/bin/python3 "$here/screen_reader_speech.py" wait || exit 1
  PYTHONPATH="$here/orca" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    orca --user-prefs "$work/orca" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
  reader=$!
  trap 'kill "$reader" "$program" 2>/dev/null; wait "$reader" "$program" 2>/dev/null || true' EXIT
  status=0
  /usr/bin/python3 "$here/screen_reader_speech.py" drive "$work/orca.log" || status=$?
  [ "$status" -eq 0 ] || echo "Orca's own output: $(tail -n 20 "$work/orca.out"); its log ends: $(tail -n 15 "$work/orca.log" 2>&1)" >&2
  exit "$status"
fi

command -v orca >/dev/null || { echo "skipped: Orca is not installed"; exit 77; }
command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
# shellcheck source=SCRIPTDIR/../support/virtual_display.sh
source "$here/../support/virtual_display.sh"

/usr/bin/python3 "$here/accessibility_bus.py" layout "$work/twenty.cfg"
# Orca's settings: speech to the silent server, no braille, no sounds, no
# first-start questions.
mkdir -p "$work/orca"
cat >"$work/orca/user-settings.conf" <<'JSON'
{
  "general": {"speechServerFactory": "tpb_null_speech", "speechServerInfo": null, "enableSpeech": true,
              "enableBraille": false, "enableSound": false, "enableTutorialMessages": false, "firstStart": false},
  "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
  "pronunciations": {},
  "keybindings": {}
}
JSON
# The buses' sockets live in the runtime folder, whose path must stay short
# enough for a socket's name.
mkdir -m 700 "$work/runtime"
status=0
SCREEN_READER_INSIDE=1 work=$work XDG_RUNTIME_DIR="$work/runtime" dbus-run-session -- bash "$0" "$designer" >"$work/speech.txt" 2>&1 || status=$?
grep -v "^dbus-daemon\|fd limit\|SpiRegistry daemon" "$work/speech.txt" || true
[ "$status" -eq 0 ] || fail "Orca did not say what it should (designer log: $(cat "$work/designer.log"))"
