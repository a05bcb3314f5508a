#!/bin/bash
# Every layout that Onboard ships imports with --import, and --check accepts
# the layout file that the import wrote.
# Skipped (77) when Onboard's layouts are not installed.
#
# Usage: onboard_shipped_layouts_test.sh DESIGNER [LAYOUTS_FOLDER]
set -euo pipefail
designer=$1
layouts=${2:-/usr/share/onboard/layouts}
fail() { echo "FAIL: $*" >&2; exit 1; }
compgen -G "$layouts/*.onboard" >/dev/null || { echo "skipped: Onboard's layouts are not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
count=0
for layout in "$layouts"/*.onboard; do
  name=$(basename "$layout" .onboard)
  out="$work/$name.cfg"
  "$designer" --import "$layout" -o "$out" >"$work/report.txt" 2>&1 \
    || fail "$name did not import: $(cat "$work/report.txt")"
  echo "== $name: $(head -n1 "$work/report.txt")"
  check=$("$designer" --check "$out") || fail "--check refused the import of $name: $check"
  [[ "$check" == "$out: ok (version 3, "* ]] || fail "--check said of the import of $name: $check"
  count=$((count + 1))
done
echo "$count layouts imported and checked"
