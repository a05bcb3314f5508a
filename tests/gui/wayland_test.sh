#!/bin/bash
# The designer in a Wayland session: weston's compositor without a screen
# (its headless backend) and Qt's Wayland platform, with no X display.
#   - Both windows map: started with TPB_QUIT_AFTER_PAINT=1, the program ends
#     by itself once both have been painted, which a Wayland window is only
#     once the compositor has shown it.
#   - SIGTERM with unsaved changes (a layout wider than the screen, which
#     opening rescales) writes the recovery copy, as it does on X.
# Skipped (77) when weston or Qt's Wayland platform is missing
# (scripts/install-deps.sh --test installs both).
#
# Usage: wayland_test.sh DESIGNER
set -euo pipefail
designer=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
plugins=(/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so)
[ -f "${plugins[0]}" ] || { echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

work=$(mktemp -d)
compositor=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The session: a private runtime folder for the compositor's socket, and
# settings and data folders of the test's own.
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export WAYLAND_DISPLAY=tpb-wayland QT_QPA_PLATFORM=wayland
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --width=1280 --height=1024 \
  >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$work/weston.log")"

# Both windows map and paint; the program then ends with status 0.
status=0
TPB_QUIT_AFTER_PAINT=1 timeout 120 "$designer" >"$work/first.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the designer ended with $status: $(cat "$work/first.log")"

# A layout wider than any screen, which opening rescales: unsaved changes.
layout="$work/wide.cfg"
{
  printf '%s\r\n' 3 "MS Sans Serif" False False 8 "60000,4200" "60,630,60090,4500" "0,0,60000,4200" "0,0" "0,0"
  for i in $(seq 0 117); do
    case $i in
      14) printf '900,900,1800,900,True,0\r\n' ;;
      *) printf '0,0,450,420,False,%d\r\n' "$i" ;;
    esac
  done
  printf '%s\r\n' "60090,4500" "1,1,1,1" "True,True,True" ""
} >"$layout"
cp "$layout" "$work/wide.before"
# The program writes its settings once its windows are up: those of the
# first run go first.
settings="$XDG_CONFIG_HOME/TPBDesigner/TPBDesigner.ini"
rm -f "$settings"
"$designer" "$layout" >"$work/second.log" 2>&1 &
program=$!

for _ in $(seq 300); do [ -f "$settings" ] && break; kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
[ -f "$settings" ] || fail "the designer did not start: $(cat "$work/second.log")"
kill -TERM "$program"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || fail "SIGTERM ended the designer with $status: $(cat "$work/second.log")"
copies=("$XDG_DATA_HOME"/TPBDesigner/recovery/*.cfg)
[ -f "${copies[0]}" ] || fail "no recovery copy was written: $(cat "$work/second.log")"
grep -qF "the unsaved layout was written to ${copies[0]}" "$work/second.log" ||
  fail "standard error does not name the recovery copy: $(cat "$work/second.log")"
cmp -s "$layout" "$work/wide.before" || fail "the user's own file was changed"
echo "the designer runs on Wayland"
