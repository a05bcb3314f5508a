#!/bin/bash
# A session with the keyboard alone, in real X key events on a virtual X
# display: keys are added with their check boxes, the layout is saved, a key
# is nudged three times and the nudges undone with one Ctrl+Z, two keys are
# selected with Space, the Undo menu is opened and closed with Esc (which
# must leave the selection alone), the main window's access keys do nothing
# in the layout window, Align Right lines the keys up, and the layout is
# saved and opened again. The layout file shows each step.
# Skipped (77) when Xvfb or xdotool is missing.
#
# Usage: keyboard_session_x11_test.sh DESIGNER
set -euo pipefail
designer=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=SCRIPTDIR/../support/virtual_display.sh
source "$(dirname "$0")/../support/virtual_display.sh"

file="$work/session.cfg"
key() { xdotool key --clearmodifiers "$@"; sleep 0.6; }
focus() { xdotool search --name "$1" windowfocus --sync >/dev/null 2>&1 || fail "no window \"$1\""; sleep 0.6; }
# The file's identity: a save writes a new file over it (its inode may be
# the old one's again, its time of change is not).
stamp() { stat -c '%i %z' "$file"; }
# Waits until the file has been written anew since `stamp` gave $1.
saved() {
  for _ in $(seq 100); do
    [ -f "$file" ] && [ "$(stamp)" != "${1:-}" ] && return 0
    sleep 0.1
  done
  fail "$2: the layout was not saved"
}
# The visible keys of the saved layout, one "left,top,width,height" a line
# (a version 3 file: ten lines before the 118 key lines).
keys() { sed -n '11,128p' "$file" | tr -d '\r' | awk -F, '$5 == "True" { print $1 "," $2 "," $3 "," $4 }'; }
# A file dialog: the file's name typed into its name box, then Enter.
answer_dialog() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || fail "no dialog \"$1\""
  sleep 0.5
  xdotool type --delay 20 "$file"
  key Return
}

XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" "$designer" >>"$work/designer.log" 2>&1 &
program=$!
for _ in $(seq 100); do xdotool search --name "^Keyboard Layout" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1

# Build: the first two keys' check boxes on the Keys page, with Tab and Space
# (a key added hands the focus to the layout window; F6 comes back).
focus "^TPBDesigner"
key Tab
key space
key F6
key Tab
key space
key ctrl+s
answer_dialog "Save"
saved "" "Save As"
sleep 0.5
built=$(keys)
[ "$(echo "$built" | wc -l)" -eq 2 ] || fail "two keys should be in the layout: $built"
cp "$file" "$work/built.cfg"

# Nudge the focused key left three times, then undo: one Ctrl+Z takes all three
# back (the file is as it was), and a second finds nothing more to take.
focus "^Keyboard Layout"
key ctrl+Left
key ctrl+Left
key ctrl+Left
before=$(stamp)
key ctrl+s
saved "$before" "Save after the nudges"
cmp -s "$file" "$work/built.cfg" && fail "three nudges changed nothing"
key ctrl+z
before=$(stamp)
key ctrl+s
saved "$before" "Save after the undo"
cmp -s "$file" "$work/built.cfg" || fail "Ctrl+Z did not take the three nudges back: $(keys)"

# The main window shows "Select and Modify Keys" from now on.
focus "^TPBDesigner"
key ctrl+Tab
# The focused key one pixel wider (Alt+Right): the two keys' widths differ.
# Space on it makes it the template, Tab goes to the other, Space selects
# it. Esc on the Undo menu closes the menu and nothing else.
focus "^Keyboard Layout"
key alt+Right
key space
key Tab
key space
key alt+u
key Escape
# The main window's access keys stay there: Alt+D in the layout window is
# not its Adjust Width (which would give the keys one width), and Alt+U
# opens the Undo menu every time (or Esc would reach the keys and end the
# selection).
key alt+d
key alt+u
key Escape
key alt+u
key Escape
# Align Right on the main window.
focus "^TPBDesigner"
key alt+r
focus "^Keyboard Layout"
before=$(stamp)
key ctrl+s
saved "$before" "Save after Align Right"
aligned=$(keys)
# The file holds the layout scaled to its default size: the right edges,
# equal in the design, may differ there by a pixel (15 twips).
rights=$(echo "$aligned" | awk -F, '{ print $1 + $3 }' | sort -n)
widths=$(echo "$aligned" | awk -F, '{ print $3 }' | sort -u)
[ $(( $(echo "$rights" | tail -n1) - $(echo "$rights" | head -n1) )) -le 15 ] ||
  fail "Align Right did not line the keys up (Esc on the menu ended the selection?): $aligned"
[ "$(echo "$widths" | wc -l)" -eq 2 ] || fail "Alt+D in the layout window adjusted the widths: $aligned"
cp "$file" "$work/aligned.cfg"

# Open it again: the same layout, and saving it writes the same file.
key ctrl+o
answer_dialog "Open"
sleep 1
focus "^Keyboard Layout"
before=$(stamp)
key ctrl+s
saved "$before" "Save after Open"
cmp -s "$file" "$work/aligned.cfg" || fail "the layout opened again is not the one saved"
echo "built $(echo "$built" | tr '\n' ' '); nudged and undone; right edges at $(echo "$rights" | tr '\n' ' '); saved and opened again"
