#!/bin/bash
# The layout window as a screen reader sees it over the desktop's
# accessibility bus: the designer runs on a virtual X display of its own,
# with a session bus of its own (dbus-run-session) that starts the
# accessibility bus, on a layout of 20 keys; a small pyatspi script lists the
# layout window's accessible tree and finds every visible key by its name,
# then moves a key with a real X key event and hears the bus tell where the
# key went.
# Skipped (77) when Xvfb, xdotool, dbus-run-session, the accessibility bus
# (at-spi2-core) or python3-pyatspi is missing.
#
# Usage: accessibility_bus_test.sh DESIGNER [TREE]
#   TREE, when given, receives the accessible tree the script printed.
set -euo pipefail
designer=$1
tree=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${ACCESSIBILITY_BUS_INSIDE:-}" = 1 ]; then
  # On the session bus: the designer, then the check.
  # Settings and the recovery copy written when the designer is ended stay
  # in the scratch folder.
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$designer" "$work/twenty.cfg" >>"$work/designer.log" 2>&1 &
  program=$!
  trap 'kill "$program" 2>/dev/null; wait "$program" 2>/dev/null || true' EXIT
  /usr/bin/python3 "$here/accessibility_bus.py" check
  exit $?
fi

command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session is not installed"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
# shellcheck source=SCRIPTDIR/../support/virtual_display.sh
source "$here/../support/virtual_display.sh"

/usr/bin/python3 "$here/accessibility_bus.py" layout "$work/twenty.cfg"
status=0
ACCESSIBILITY_BUS_INSIDE=1 work=$work dbus-run-session -- bash "$0" "$designer" >"$work/tree.txt" 2>&1 || status=$?
cat "$work/tree.txt"
[ -z "$tree" ] || cp "$work/tree.txt" "$tree"
[ "$status" -eq 0 ] || fail "the accessibility bus did not show the keys as it should (designer log: $(cat "$work/designer.log"))"
