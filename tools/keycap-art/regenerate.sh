#!/bin/sh
# Builds the key-cap artwork generator and regenerates the built-in key-cap
# pictures (at 100 % and, twice the size, at 200 %) and
# src/keycaps/BuiltinPictureSizes.cpp,
# then checks what it wrote. A contact sheet for checking the pictures by eye
# goes to /tmp/keycaps-sheet.png (or $KEYCAP_SHEET), the one of the doubled
# pictures next to it with "-2x" in its name.
#
# Usage: tools/keycap-art/regenerate.sh   (from anywhere in the checkout)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${KEYCAP_ART_BUILD:-/tmp/keycap-art-build}
sheet=${KEYCAP_SHEET:-/tmp/keycaps-sheet.png}

cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" >/dev/null

export QT_QPA_PLATFORM=offscreen
"$build/keycap-art" "$root" --sheet "$sheet"
"$build/keycap-art" --check "$root"
echo "contact sheets: $sheet, ${sheet%.png}-2x.png"
