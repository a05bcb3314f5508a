#!/bin/bash
# Under a window manager that frames windows (Openbox), both windows keep
# their frames on the screen and the layout window's title bar stays below
# the main window's frame, so that it covers none of the main window's keys.
# Skipped (77) when Xvfb, xdotool, Openbox, xwininfo or xprop is missing.
#
# Usage: window_frames_test.sh DESIGNER LAYOUT
set -euo pipefail
designer=$1
layout=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in openbox xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# shellcheck source=SCRIPTDIR/../support/virtual_display.sh
source "$(dirname "$0")/../support/virtual_display.sh"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; cleanup' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
# Openbox names itself before it takes the windows over.
sleep 1

# The frame of a window, as "top bottom" in screen pixels, once the window
# manager has framed it and the program has had its time to place it.
frame() {
  local top height extents
  top=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  [ -n "$extents" ] || return 1
  IFS=, read -r _ _ above below <<<"$extents"
  echo "$((top - above)) $((top + height - 1 + below))"
}
# Starts the designer with the given arguments and checks where the frames
# went.
check() {
  "$designer" "$@" >>"$work/designer.log" 2>&1 &
  program=$!
  find_designer_windows
  layout_window=$designer_window
  sleep 5
  read -r main_top main_bottom < <(frame "$main_window") || fail "the main window has no frame"
  read -r layout_top layout_bottom < <(frame "$layout_window") || fail "the layout window has no frame"
  echo "main window's frame: $main_top..$main_bottom; layout window's frame: $layout_top..$layout_bottom"
  [ "$main_top" -ge 0 ] || fail "the main window's title bar is above the screen ($main_top)"
  [ "$layout_top" -gt "$main_bottom" ] || fail "the layout window's frame ($layout_top) covers the main window's ($main_bottom)"
  # The toolkit's idea of the frames may be a few pixels out.
  [ "$layout_top" -le $((main_bottom + 10)) ] || fail "the layout window went far below the main window's frame ($layout_top)"
  kill "$program"
  wait "$program" || true
  program=""
}
check
cp "$layout" "$work/layout.cfg"
check "$work/layout.cfg"
echo "ok"
