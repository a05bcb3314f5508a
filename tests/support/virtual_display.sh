# shellcheck shell=bash
# A virtual X display of the test's own, for a test script that drives a
# program with real X events. Sourced once `fail` is defined, it skips the
# test (77) when Xvfb or xdotool is missing, makes the scratch folder
# `work`, starts Xvfb, sets DISPLAY, and at the end stops the program whose
# process id the script keeps in `program`, then Xvfb, and removes `work`.
# `find_designer_windows` waits for the designer's two windows.
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes a free number and writes it when ready. It does not reset when
# a program that was its only client ends: a program started then could
# find no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Waits for the designer whose process id is in `program` to show its two
# windows, and sets `main_window` and `designer_window` to their X ids.
find_designer_windows() {
  main_window=""
  designer_window=""
  for _ in $(seq 100); do
    for window in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
      case "$(xdotool getwindowname "$window")" in
        "Keyboard Layout"*) designer_window=$window ;;
        "TPBDesigner"*) main_window=$window ;;
      esac
    done
    [ -n "$designer_window" ] && [ -n "$main_window" ] && break
    sleep 0.2
  done
  [ -n "$designer_window" ] || fail "the layout window did not show"
  [ -n "$main_window" ] || fail "the main window did not show"
}
