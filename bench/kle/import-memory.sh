#!/bin/bash
# The peak memory of importing a 4 MB web keyboard-layout editors' JSON file
# with TPBDesigner's --import, against importing a small layout: the maximum
# resident set size from /usr/bin/time -v, for each shape of large file that
# make_large_json.py writes. The import should stay under 64 MB above the
# small one.
#
# Usage: bench/kle/import-memory.sh TPBDESIGNER [SIZE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:?usage: bench/kle/import-memory.sh TPBDESIGNER [SIZE]}"
size="${2:-4000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
peak() {
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    QT_QPA_PLATFORM=offscreen /usr/bin/time -v "$program" --import "$1" -o "$work/out.cfg" \
    >/dev/null 2>"$work/time" || true
  sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time"
}
small="$(peak "$here/../../tests/data/kle-60.json")"
printf '%-8s %9s kB\n' small "$small"
for shape in keys blanks props labels; do
  python3 "$here/make_large_json.py" "$shape" "$size" "$work/$shape.json"
  large="$(peak "$work/$shape.json")"
  printf '%-8s %9s kB, %6s kB above the small import (%s bytes)\n' "$shape" "$large" "$((large - small))" \
    "$(stat -c %s "$work/$shape.json")"
done
