#!/bin/bash
# A designed layout types through the real Onboard: the designer imports a
# layout of the digits, the letters, the punctuation and the editing and
# function keys (tests/data/onboard-typing.json) and exports it as an Onboard
# layout; Onboard runs with it on a virtual X display of the test's own with
# a session bus of its own (dbus-run-session), xev holds the keyboard focus,
# and a real X click on the centre of every key must type that key's
# character (or key) into xev, in order.
# Skipped (77) when Onboard, xev (x11-utils), dbus-run-session, Xvfb or
# xdotool is missing.
#
# Usage: onboard_typing_test.sh DESIGNER LAYOUT.json [SCREENSHOT.png]
set -euo pipefail
designer=$1
json=$2
shot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

# What xev names each key of the layout, in reading order.
expected="Escape F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12
grave 1 2 3 4 5 6 7 8 9 0 minus equal BackSpace
Tab q w e r t y u i o p bracketleft bracketright backslash
a s d f g h j k l semicolon apostrophe Return
z x c v b n m comma period slash
space Insert Delete Home End Prior Next Left Up Down Right"

if [ "${ONBOARD_TYPING_INSIDE:-}" = 1 ]; then
  # On the session bus: xev, Onboard, the clicks.
  xev -geometry 300x200+0+0 -name "typing target" >"$work/xev.log" 2>&1 &
  xevpid=$!
  onboardpid=""
  trap '[ -n "$onboardpid" ] && kill "$onboardpid" 2>/dev/null; kill "$xevpid" 2>/dev/null; wait 2>/dev/null || true' EXIT
  target=""
  for _ in $(seq 100); do
    target=$(xdotool search --name "typing target" 2>/dev/null | head -n1 || true)
    [ -n "$target" ] && break
    sleep 0.1
  done
  [ -n "$target" ] || fail "xev did not open its window"
  # Onboard's window as large as the panel (and its frame), below xev.
  read -r width height < <(/usr/bin/python3 "$here/onboard_keys.py" size "$work/typing-Keys.svg")
  onboard -l "$work/typing.onboard" -s "$((width + 12))x$((height + 12))" -x 20 -y 260 >"$work/onboard.log" 2>&1 &
  onboardpid=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --class "^Onboard$" 2>/dev/null | while read -r w; do
      [ "$(xdotool getwindowname "$w")" = Onboard ] && echo "$w"; done | head -n1 || true)
    [ -n "$window" ] && [ "$(xdotool getwindowgeometry "$window" | grep -c "Geometry: $((width + 12))x")" = 1 ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "Onboard did not show its window: $(cat "$work/onboard.log")"
  sleep 2  # Onboard draws its keys after the window shows
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool windowfocus --sync "$target"
  # The panel fills the window inside Onboard's frame of 6 pixels.
  /usr/bin/python3 "$here/onboard_keys.py" centres "$work/typing-Keys.svg" "$X" "$Y" "$WIDTH" "$HEIGHT" 6 \
    >"$work/centres.txt"
  while read -r x y; do
    xdotool mousemove "$x" "$y" click 1
    sleep 0.15
  done <"$work/centres.txt"
  sleep 1
  [ -z "$shot" ] || import -window root "$shot"
  # The keys xev received, in order.
  grep -A2 '^KeyPress' "$work/xev.log" | sed -n 's/.*(keysym 0x[0-9a-f]*, \([^)]*\)).*/\1/p' | tr '\n' ' ' \
    | sed 's/ $//' >"$work/typed.txt"
  exit 0
fi

command -v onboard >/dev/null || { echo "skipped: onboard is not installed"; exit 77; }
command -v xev >/dev/null || { echo "skipped: xev (x11-utils) is not installed"; exit 77; }
command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session is not installed"; exit 77; }
# shellcheck source=SCRIPTDIR/../support/virtual_display.sh
source "$here/../support/virtual_display.sh"

QT_QPA_PLATFORM=offscreen "$designer" --import "$json" -o "$work/typing.cfg" >"$work/import.log" \
  || fail "the layout did not import: $(cat "$work/import.log")"
QT_QPA_PLATFORM=offscreen "$designer" --export "$work/typing.cfg" -o "$work/typing.onboard" \
  || fail "the layout did not export"
[ -s "$work/typing-Keys.svg" ] || fail "the export wrote no panel"

status=0
ONBOARD_TYPING_INSIDE=1 work=$work dbus-run-session -- bash "$0" "$designer" "$json" "$shot" \
  >"$work/inside.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "Onboard could not be driven: $(cat "$work/inside.log")"
want=$(echo "$expected" | tr '\n' ' ' | sed 's/ $//')
got=$(cat "$work/typed.txt")
echo "typed: $got"
[ "$got" = "$want" ] || fail "Onboard typed \"$got\", not \"$want\""
