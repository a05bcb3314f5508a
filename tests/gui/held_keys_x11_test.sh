#!/bin/bash
# A key held down acts once, when it is let go, with the X server's own
# auto-repeat: the designer runs on a virtual X display of its own and gets
# real key events. Each run opens the same layout and gives its letter A the
# focus; Ctrl+S writes the layout back to its file, which then shows what the
# keys did:
#   - Ctrl+Right held for longer than the repeat delay leaves the file as
#     Ctrl+Right typed once does (and that differs from no Ctrl+Right);
#   - Ctrl+S held, on a layout key and on the main window, saves nothing
#     while it is held and saves when it is let go.
# Skipped (77) when Xvfb or xdotool is missing.
#
# Usage: held_keys_x11_test.sh DESIGNER
set -euo pipefail
designer=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=SCRIPTDIR/../support/virtual_display.sh
source "$(dirname "$0")/../support/virtual_display.sh"

# A layout of three keys: the letter A (slot 14, the 15th key line), large,
# at 900, 900 (60, 60 pixels), between two keys at the corners that keep the
# layout's extent when A moves (saving fits the window around the keys).
layout="$work/three-keys.cfg"
{
  printf '%s\r\n' 3 "MS Sans Serif" False False 8 "9000,4200" "60,630,9000,4500" "0,0,9000,4200" "0,0" "0,0"
  for i in $(seq 0 117); do
    case $i in
      0) printf '15,15,450,420,True,0\r\n' ;;
      1) printf '5000,2500,450,420,True,1\r\n' ;;
      14) printf '900,900,1800,900,True,2\r\n' ;;
      *) printf '0,0,450,420,False,%d\r\n' "$i" ;;
    esac
  done
  printf '%s\r\n' "9000,4500" "1,1,1,1" "True,True,True" ""
} >"$layout"

inode() { stat -c %i "$1"; }
# Waits until a save has replaced the file (a save writes a new file over it).
saved_since() {
  for _ in $(seq 100); do [ "$(inode "$1")" != "$2" ] && return 0; sleep 0.1; done
  fail "$3: the layout was not saved"
}
# Holds a key combination for longer than the repeat delay (660 ms) and
# lets it go; fails if the file is saved while it is held.
hold() {
  local before
  before=$(inode "$1")
  xdotool keydown "$2" keydown "$3"
  sleep 1.5
  [ "$(inode "$1")" = "$before" ] || fail "$2+$3 held: the layout was saved before the key was let go"
  xdotool keyup "$3" keyup "$2"
}

# Starts the designer on a copy of the layout, finds its two windows by
# their captions and gives A the focus with a click on its middle (a click
# that moves nothing): 120, 90 pixels into the surface, under the menu bar.
start() {
  cp "$layout" "$1"
  "$designer" "$1" >>"$work/designer.log" 2>&1 &
  program=$!
  find_designer_windows
  xdotool windowfocus --sync "$designer_window"
  sleep 0.5
  xdotool mousemove --window "$designer_window" 120 110 click 1
  sleep 0.5
}
stop() {
  kill "$program"
  wait "$program" || true
  program=""
}
save() {
  local before
  before=$(inode "$1")
  xdotool key ctrl+s
  saved_since "$1" "$before" "$2"
}

start "$work/still.cfg"
save "$work/still.cfg" "Ctrl+S"
stop

start "$work/typed.cfg"
xdotool key ctrl+Right
sleep 0.3
save "$work/typed.cfg" "Ctrl+S after Ctrl+Right"
stop
cmp -s "$work/still.cfg" "$work/typed.cfg" && fail "Ctrl+Right typed once did not move A"

start "$work/held.cfg"
hold "$work/held.cfg" ctrl Right
sleep 0.3
save "$work/held.cfg" "Ctrl+S after Ctrl+Right held"
cmp -s "$work/typed.cfg" "$work/held.cfg" ||
  fail "Ctrl+Right held did not move A as far as typed once: $(diff "$work/typed.cfg" "$work/held.cfg" | tr '\r\n' '  ')"

before=$(inode "$work/held.cfg")
hold "$work/held.cfg" ctrl s
saved_since "$work/held.cfg" "$before" "Ctrl+S held on a layout key"

xdotool windowfocus --sync "$main_window"
sleep 0.5
before=$(inode "$work/held.cfg")
hold "$work/held.cfg" ctrl s
saved_since "$work/held.cfg" "$before" "Ctrl+S held on the main window"
stop
echo "held keys act once"
