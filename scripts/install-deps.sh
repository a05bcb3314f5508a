#!/bin/bash
# Installs the Debian 12 packages that TPBDesigner needs, skipping what is
# already there: what building and running the program needs, and with
# --test also what the test suite, the sanitizer build and the fuzz targets
# need. Packages named on the command line are installed too
# (scripts/bench.sh adds Google Benchmark and the virtual display).
# A user other than root installs them through sudo, or, where sudo is not
# installed (Debian installed with a root password), through su, which asks
# for root's password.
#
# Usage: scripts/install-deps.sh [--test] [PACKAGE ...]
set -euo pipefail
packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # SVG pictures of a layout (TPBDesigner --render)
  qt6-svg-dev
  fonts-liberation fonts-dejavu-core
  # the desktop's default handler that opens the help guide
  xdg-utils
  # libX11's XKB calls: held keys repeat with presses alone
  libx11-dev
  # the XML reader of Onboard's layouts (File > Import)
  libpugixml-dev
)
if [ "${1:-}" = "--test" ]; then
  shift
  packages+=(
    libgtest-dev
    # run-time libraries of the sanitizers, for scripts/test.sh --sanitize
    libasan8 libubsan1
    # clang and its libFuzzer, for the fuzz targets (scripts/fuzz.sh)
    clang libclang-rt-14-dev
    # a virtual display, real key events and screenshots for the tests that
    # run the program on it (held keys, a lost display)
    xvfb xauth imagemagick xdotool
    # the checks of the installation and the Debian package:
    # desktop-file-validate, appstreamcli, lintian (which brings man), gio
    # (which starts desktop entries), and file, which CPack's search for the
    # package's dependencies needs
    desktop-file-utils appstream lintian libglib2.0-bin file
    # a Wayland compositor without a screen and Qt's Wayland platform, for
    # the check that the windows open in a Wayland session
    weston qt6-wayland
    # the desktop's accessibility bus and a client of it, for the check that
    # a screen reader finds the layout's keys by name, and the screen reader
    # Orca, for the check of what it says (its speech goes nowhere)
    dbus-daemon at-spi2-core python3-pyatspi orca
    # Onboard, the on-screen keyboard, and xev, for the check that an
    # exported layout types through the real Onboard
    onboard x11-utils
    # a window manager that frames windows, for the check of where the
    # windows' frames go
    openbox
  )
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
install="apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$install"
elif command -v sudo >/dev/null; then
  sudo sh -c "$install"
elif command -v su >/dev/null && [ -t 0 ]; then
  # A Debian installed with a root password has no sudo: su asks for it.
  echo "sudo is not installed; su asks for the password of root." >&2
  su -c "$install" root
else
  echo "Installing the packages needs root, and sudo is not installed. As root, run:" >&2
  echo "  $install" >&2
  exit 1
fi
