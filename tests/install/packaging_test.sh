#!/bin/bash
# Checks what a distribution takes from the build besides the programs:
# - the AppStream metadata passes "appstreamcli validate", unfiltered; its
#   id is in reverse-DNS form and names the package's desktop entry;
# - the manual page renders without a warning and names every option that
#   "TPBDesigner --help" lists, and /Uninstall;
# - the Debian package, made twice as the "deb" target makes it, has the
#   same bytes both times; it passes lintian without an error, a warning or
#   a hardening tag, holds the copyright file, the changelog, the manual page
#   and the metadata (compressed without a name or time), programs stripped
#   of their symbols and the compiler's notes, desktop entries that
#   desktop-file-validate accepts, and an Installed-Size that counts the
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

metainfos=("$build"/packaging/*.metainfo.xml)
[ ${#metainfos[@]} -eq 1 ] && [ -f "${metainfos[0]}" ] || fail "not one metadata file in $build/packaging"
metainfo=${metainfos[0]}
id=$(basename "$metainfo" .metainfo.xml)
[[ "$id" =~ ^[a-z][a-z0-9]*(\.[A-Za-z_][A-Za-z0-9_]*){2,}$ ]] || fail "the id $id is not in reverse-DNS form"
grep -qx "  <id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -qx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"
if grep -rl 'example\.\(org\|com\|net\)' "$metainfo" "$build/packaging/tpbdesigner.1" "$build/packaging/copyright"; then
  fail "a placeholder address is left in the files above"
fi
if have appstreamcli appstream; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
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

# The package, made twice into the scratch folder as the "deb" target makes
# it, a few seconds apart: the bytes must not change.
for n in 1 2; do
  cmake -DOUTPUT="$scratch/$n" -P "$build/packaging/MakePackage.cmake" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "making the package"; }
done
deb=$(ls "$scratch"/1/tpbdesigner_*.deb)
sha256sum "$deb" "$scratch"/2/tpbdesigner_*.deb
cmp "$deb" "$scratch"/2/tpbdesigner_*.deb || {
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$scratch"/2/tpbdesigner_*.deb) >&2 || true
  fail "two packages of the same build differ"
}
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
doc="$root/usr/share/doc/tpbdesigner"
for f in "$doc/copyright" "$doc/changelog.gz" "$root/usr/share/man/man1/tpbdesigner.1.gz" \
  "$root/usr/share/metainfo/$id.metainfo.xml" "$root/usr/share/applications/$id.desktop" \
  "$root/usr/share/applications/$id.Uninstall.desktop"; do
  [ -f "$f" ] || fail "the package holds no ${f#"$root"}"
done
# Every file is dated by the changelog's newest entry.
stamp=$(zcat "$doc/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)
expected=$(date -u -d "$stamp" '+%Y-%m-%d %H:%M:%S')
dates=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4 " " $5}' | sort -u)
[ "$dates" = "$expected" ] || fail "the package's files are dated $dates, not $expected"
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
# gzip -n: the flags byte (no stored name) and the time are zero.
for f in "$doc/changelog.gz" "$root/usr/share/man/man1/tpbdesigner.1.gz"; do
  [ "$(od -An -tu1 -j3 -N5 "$f" | tr -s ' ')" = " 0 0 0 0 0" ] || fail "${f#"$root"} stores a name or a time"
done
for program in TPBDesigner UnInstallTPBDesigner; do
  ! readelf -S "$root/usr/lib/tpbdesigner/$program" | grep -qE '\.(debug_info|symtab|comment)' ||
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
  tags=$(lintian -I --fail-on error,warning "$deb" 2>&1) || status=$?
  grep -v 'running with root privileges' <<<"$tags" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
  ! grep -q 'hardening-' <<<"$tags" || fail "lintian finds the programs not hardened"
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: missing ${missing[*]}; those checks were left out"
  exit 77
fi
echo "packaging checks passed"
