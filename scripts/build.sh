#!/bin/bash
# Configures and builds in ./build: everything (TPBDesigner,
# UnInstallTPBDesigner and the tests), or only the targets named.
#
# Usage: scripts/build.sh [TARGET ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$root/build" -j"$(nproc)" --target "$@"
else
  cmake --build "$root/build" -j"$(nproc)"
fi
