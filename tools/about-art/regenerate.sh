#!/bin/sh
# Builds the icon and logo generator and redraws the product icon (in the
# sizes the desktop's icon theme wants and the about box's size) and the
# company logo.
#
# Usage: tools/about-art/regenerate.sh   (from anywhere in the checkout)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${ABOUT_ART_BUILD:-/tmp/about-art-build}

cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" >/dev/null

QT_QPA_PLATFORM=offscreen "$build/about-art" "$root"
