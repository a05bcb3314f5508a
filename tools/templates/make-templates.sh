#!/bin/bash
# Writes the layout templates that ship with the program,
# resources/templates/*.cfg, from their keyboard-layout-editor JSON sources
# in resources/templates/source/, with the designer's own import: the keys
# are placed and the window is fitted around them as Save does.
#
# Usage: tools/templates/make-templates.sh [TPBDESIGNER]
#   TPBDESIGNER  the program to import with (default: build/TPBDesigner)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
designer="${1:-$root/build/TPBDesigner}"
if [ ! -x "$designer" ]; then
  echo "make-templates.sh: $designer is missing: build it first (scripts/build.sh TPBDesigner)" >&2
  exit 1
fi
# A scratch home: the user's own settings (a key unit of their own) stay out.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
for source in "$root"/resources/templates/source/*.json; do
  name="$(basename "$source" .json)"
  # Drawn without a display, so that every machine writes the same sizes.
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$designer" --import "$source" -o "$root/resources/templates/$name.cfg"
  QT_QPA_PLATFORM=offscreen "$designer" --check "$root/resources/templates/$name.cfg"
done
