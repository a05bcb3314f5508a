#!/bin/bash
# Installs the Debian 12 packages that building, running and testing
# TPBDesigner need, skipping what is already there. Packages named on the
# command line are installed too (scripts/bench.sh adds libbenchmark-dev).
set -euo pipefail
packages=(
  build-essential cmake
  # run-time libraries of the sanitizers, for scripts/test.sh --sanitize
  libasan8 libubsan1
  # clang and its libFuzzer, for the fuzz targets (scripts/fuzz.sh)
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # SVG pictures of a layout (TPBDesigner --render)
  qt6-svg-dev
  libgtest-dev
  fonts-liberation fonts-dejavu-core
  # the desktop's default handler that opens the help guide
  xdg-utils
  xvfb xauth imagemagick
  # real key events for the tests that run the program on a virtual display
  # (held keys, a lost display)
  xdotool
  # libX11's XKB calls: held keys repeat with presses alone
  libx11-dev
  # desktop-file-validate, for the installation test
  desktop-file-utils
)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
