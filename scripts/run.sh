#!/bin/bash
# Installs what building and running the program needs (the test tools are
# scripts/test.sh's), builds the program and its launcher (not the tests),
# and runs TPBDesigner. Arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" TPBDesigner UnInstallTPBDesigner
exec "$root/build/TPBDesigner" "$@"
