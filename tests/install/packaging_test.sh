#!/bin/bash
# Checks what a distribution takes from the build besides the programs:
# - the AppStream metadata passes "appstreamcli validate --pedantic";
# - the manual page renders without a warning and names every option that
#   "TPBDesigner --help" lists, and /Uninstall;
# - the Debian package made by CPack passes lintian without an error, holds
#   the copyright file, the changelog, the manual page and the metadata
#   (compressed without a name or time), stripped programs, desktop entries
#   that desktop-file-validate accepts, and an Installed-Size that counts the
#   link bin/tpbdesigner once.
# A check whose tool is missing is left out, and the test is then skipped
# (77) once the others have passed.
#
# Usage: packaging_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
missing=()
have() { command -v "$1" >/dev/null || { missing+=("$1 ($2)"); return 1; }; }

# The only warning left: AppStream wants a reverse-DNS id, while the id
# follows the name of the desktop entry, tpbdesigner.desktop.
metainfo="$build/packaging/tpbdesigner.metainfo.xml"
if have appstreamcli appstream; then
  report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 || true)
  echo "$report"
  unexpected=$(echo "$report" | grep -E '^[EWIP]: ' | grep -v 'cid-desktopapp-is-not-rdns' || true)
  [ -z "$unexpected" ] || fail "appstreamcli: $unexpected"
fi

# The manual page: no warning from man or groff, and every option of --help.
page="$build/packaging/tpbdesigner.1"
if have man man-db; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page does not render cleanly: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | sed 's/.\x08//g')
  options=$("$build/TPBDesigner" --help | grep -oE '^  -[^ ]+(, -[^ ]+)?' | tr ',' '\n' | tr -d ' ')
  [ -n "$options" ] || fail "TPBDesigner --help lists no options"
  for option in $options /Uninstall; do
    pattern=$(sed 's/[][\\.*^$?+(){}|]/\\&/g' <<<"$option")
    grep -qE -- "(^|[^-[:alnum:]])$pattern([^-[:alnum:]]|$)" <<<"$text" ||
      fail "the manual page does not describe $option"
  done
fi

# The package, made into the scratch folder with the configuration that
# "cmake --build build --target deb" uses.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$scratch"/tpbdesigner_*.deb)
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
doc="$root/usr/share/doc/tpbdesigner"
for f in "$doc/copyright" "$doc/changelog.gz" "$root/usr/share/man/man1/tpbdesigner.1.gz" \
  "$root/usr/share/metainfo/tpbdesigner.metainfo.xml"; do
  [ -f "$f" ] || fail "the package holds no ${f#"$root"}"
done
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
# gzip -n: the flags byte (no stored name) and the time are zero.
for f in "$doc/changelog.gz" "$root/usr/share/man/man1/tpbdesigner.1.gz"; do
  [ "$(od -An -tu1 -j3 -N5 "$f" | tr -s ' ')" = " 0 0 0 0 0" ] || fail "${f#"$root"} stores a name or a time"
done
for program in TPBDesigner UnInstallTPBDesigner; do
  ! readelf -S "$root/usr/lib/tpbdesigner/$program" | grep -qE '\.(debug_info|symtab)' ||
    fail "$program is not stripped"
done
# Installed-Size: each file or link by its own size in whole KiB, each
# folder 1 KiB, as dpkg-gencontrol counts.
expected=$(cd "$root" && find . \( -type f -o -type l \) -printf '%s\n' |
  awk '{k += int(($1 + 1023) / 1024)} END {print k}')
folders=$(cd "$root" && find . -type d | wc -l)
size=$(dpkg-deb -f "$deb" Installed-Size)
[ "$size" -eq $((expected + folders)) ] || fail "Installed-Size is $size KiB, not $((expected + folders))"

if have desktop-file-validate desktop-file-utils; then
  desktop-file-validate "$root/usr/share/applications/"*.desktop || fail "desktop-file-validate"
fi
if have lintian lintian; then
  status=0
  tags=$(lintian --fail-on error "$deb" 2>&1) || status=$?
  grep -v 'running with root privileges' <<<"$tags" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors"
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: missing ${missing[*]}; those checks were left out"
  exit 77
fi
echo "packaging checks passed"
