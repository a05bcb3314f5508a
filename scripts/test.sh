#!/bin/bash
# Installs what is missing, builds, and runs the whole test suite.
#
# Usage: scripts/test.sh [--sanitize]
#   --sanitize  build in ./build-san with AddressSanitizer and
#               UndefinedBehaviorSanitizer and run the suite there; any
#               report fails the test that made it. Then run each fuzz
#               target for 60 seconds (scripts/fuzz.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sanitize=0
case "${1:-}" in
  "") ;;
  --sanitize) sanitize=1 ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh" --test
build="$root/build"
if [ "$sanitize" -eq 1 ]; then
  # A debug build: no optimisation hides a fault and the stacks are whole.
  build="$root/build-san"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTPB_SANITIZE=ON >/dev/null
  cmake --build "$build" -j"$(nproc)"
else
  "$root/scripts/build.sh"
fi
# Widget tests draw on Qt's offscreen platform; settings go to a scratch
# folder so that tests never touch the user's own.
export QT_QPA_PLATFORM=offscreen
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$build"
# A build that made no test is a failure, not a pass.
ctest --output-on-failure --no-tests=error -j"$(nproc)"
if [ "$sanitize" -eq 1 ]; then
  "$root/scripts/fuzz.sh" 60
fi
