#!/bin/bash
# Installs the build into a scratch prefix whose path holds a space and
# checks what lies there: the program folder with both programs, the example
# messages file and the manifest; the layout templates; the link in bin; the
# desktop entries, named after the program's reverse-DNS id, which quote the
# programs' paths (valid, when desktop-file-validate is there, and started
# by gio, when it is there) and the icon. The manifest must name exactly the
# files installed, below the prefix.
#
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A warning says that a file or folder will not be uninstalled (a folder
# missing from the list in cmake/Install.cmake, a file outside the prefix).
cmake --install "$build" --prefix "$prefix/my apps" >/dev/null 2>"$prefix/warnings"
if grep -q . "$prefix/warnings"; then cat "$prefix/warnings" >&2; fail "the installation warned"; fi
root="$prefix/my apps"
program="$root/lib/tpbdesigner"

for f in TPBDesigner UnInstallTPBDesigner; do
  [ -f "$program/$f" ] && [ -x "$program/$f" ] || fail "$program/$f is not an installed program"
done
[ -f "$program/Messages-TPBD.example.txt" ] || fail "no example messages file"
[ ! -e "$program/Messages-TPBD.txt" ] || fail "an active messages file was installed"
[ -L "$root/bin/tpbdesigner" ] || fail "bin/tpbdesigner is not a link"
[ "$(readlink -f "$root/bin/tpbdesigner")" = "$(readlink -f "$program/TPBDesigner")" ] || fail "bin/tpbdesigner points elsewhere"
[ -f "$root/share/icons/hicolor/48x48/apps/tpbdesigner.png" ] || fail "no icon"
# The layout templates, where the installed program looks for them, each a
# good layout.
for t in full-keyboard compact numeric-pad arrows-and-editing; do
  template="$root/share/tpbdesigner/templates/$t.cfg"
  [ -f "$template" ] || fail "no template $t"
  "$program/TPBDesigner" --check "$template" >/dev/null 2>&1 || fail "the template $t does not pass --check"
done
entries=("$root"/share/applications/*.Uninstall.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one uninstall entry"
uninstall=${entries[0]}
desktop=${uninstall%.Uninstall.desktop}.desktop
[ -f "$desktop" ] || fail "no entry $desktop beside $uninstall"
[ -f "$root/share/metainfo/$(basename "$desktop" .desktop).metainfo.xml" ] || fail "the metadata is not named after the entry"
grep -qx "Exec=\"$root/bin/tpbdesigner\" %f" "$desktop" || fail "the program's entry does not start \"$root/bin/tpbdesigner\" with %f"
grep -qx "TryExec=$root/bin/tpbdesigner" "$desktop" || fail "the program's entry does not try $root/bin/tpbdesigner"
grep -qx "Categories=Qt;Utility;Accessibility;" "$desktop" || fail "the program's entry has other categories"
grep -qx "Name=Uninstall TPBDesigner" "$uninstall" || fail "no uninstall entry"
grep -qx "Exec=\"$program/UnInstallTPBDesigner\" %k" "$uninstall" || fail "the uninstall entry does not start the launcher"

# The manifest: the way up to the prefix, and every installed file (links
# too) but itself, below the prefix.
manifest="$program/install-manifest.txt"
grep -qx "prefix ../../" "$manifest" || fail "manifest prefix"
listed=$(sed -n 's/^file //p' "$manifest" | sort)
actual=$(cd "$root" && find . \( -type f -o -type l \) ! -name install-manifest.txt | sed "s|^\./||" | sort)
[ "$listed" = "$actual" ] || { diff <(echo "$listed") <(echo "$actual") >&2; fail "manifest and installed files differ"; }
grep -qx "folder lib/tpbdesigner" "$manifest" || fail "the program folder is not among the folders made"
grep -qx "folder share/tpbdesigner/templates" "$manifest" || fail "the templates folder is not among the folders made"

if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIP: desktop-file-validate is missing (Debian package desktop-file-utils); the entries were not validated"
  exit 77
fi
desktop-file-validate "$desktop" "$uninstall" || fail "desktop-file-validate"
# The desktop's own launcher takes the entry and starts the program, which
# opens its windows offscreen, writes its settings and ends once the windows
# are painted.
if ! command -v gio >/dev/null; then
  echo "SKIP: gio is missing (Debian package libglib2.0-bin); the entry was not started"
  exit 77
fi
settings="$prefix/config/TPBDesigner/TPBDesigner.ini"
QT_QPA_PLATFORM=offscreen TPB_QUIT_AFTER_PAINT=1 XDG_CONFIG_HOME="$prefix/config" \
  gio launch "$desktop" >"$prefix/launched.log" 2>&1 || { cat "$prefix/launched.log" >&2; fail "gio does not start $desktop"; }
for _ in $(seq 300); do [ -f "$settings" ] && break; sleep 0.1; done
[ -f "$settings" ] || { cat "$prefix/launched.log" >&2; fail "the program that gio started wrote no settings"; }
echo "installed layout is complete"
