#!/bin/bash
# Installs the build as a user or a distribution would and uninstalls it
# with the installed program's own "/Uninstall", clicked on a virtual X
# display:
#   - straight into a prefix;
#   - staged with DESTDIR, then copied into place (and for /usr into a
#     scratch place);
#   - installed again and again into the same prefix, as upgrades do;
#   - installed, then the whole prefix moved elsewhere.
# Each prefix holds a file of the user's, another program's file in a folder
# the installation uses too, and an empty folder, all there before the
# installation: after the uninstall the prefix holds exactly what it held
# before. An uninstall that cannot remove everything says so, in a message
# box and on standard error; run as root, the test also has an ordinary user
# try to uninstall root's installation.
# Skipped (77) when Xvfb or xdotool is missing.
#
# Usage: uninstall_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=SCRIPTDIR/../support/virtual_display.sh
source "$(dirname "$0")/../support/virtual_display.sh"
chmod 755 "$work"

# The user who uninstalls: the one running the test, or with "nobody" an
# ordinary user when that is root. Each has a home of its own.
user_home() {
  local home="$work/home-$1"
  if [ ! -d "$home" ]; then
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    [ "$1" = nobody ] && chown -R nobody "$home"
  fi
  echo "$home"
}
run_as() {
  local who=$1 home
  shift
  home=$(user_home "$who")
  local env=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
    XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY")
  if [ "$who" = nobody ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "${env[@]}" "$@"
  else
    "${env[@]}" "$@"
  fi
}

# What a prefix holds before an installation.
prepare() {
  mkdir -p "$1/share/applications" "$1/share/icons"
  echo "mine" >"$1/share/mine.txt"
  echo "[Desktop Entry]" >"$1/share/applications/other.desktop"
}
listing() { (cd "$1" && find . -printf '%y %p\n' | LC_ALL=C sort); }

# Runs "PREFIX/lib/tpbdesigner/TPBDesigner /Uninstall" as a user, clicks
# "Remove TPBDesigner from my system" and, when a message box shows,
# notes that and closes it. Sets `told` (yes or no) and `errors`.
uninstall() {
  local prefix=$1 who=${2:-me} dialog="" window
  run_as "$who" "$prefix/lib/tpbdesigner/TPBDesigner" /Uninstall >/dev/null 2>"$work/errors" &
  program=$!
  for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --pid "$program" --name '^Uninstall TPBDesigner$' 2>/dev/null | head -n1) || true
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || fail "$prefix: the uninstall dialog did not show: $(cat "$work/errors")"
  # The button lies at 12, 80 pixels in the dialog, 225 by 37 pixels.
  xdotool mousemove --window "$dialog" 124 98 click 1
  told=no
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    window=$(xdotool search --onlyvisible --pid "$program" --name '^TPBDesigner$' 2>/dev/null | head -n1) || true
    if [ -n "$window" ]; then
      told=yes
      xdotool windowfocus --sync "$window" key Return
    fi
    sleep 0.2
  done
  kill -0 "$program" 2>/dev/null && fail "$prefix: the uninstall did not end"
  local status=0
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "$prefix: the uninstall ended with status $status: $(cat "$work/errors")"
  program=""
  errors=$(cat "$work/errors")
}

# The prefix holds what it held before, and the uninstall said nothing.
expect_clean() {
  local prefix=$1 before=$2 what=$3
  [ "$told" = no ] || fail "$what: the uninstall showed a message: $errors"
  if grep -q '^TPBDesigner: ' <<<"$errors"; then fail "$what: the uninstall wrote: $errors"; fi
  [ "$(listing "$prefix")" = "$before" ] ||
    { diff <(echo "$before") <(listing "$prefix") >&2; fail "$what: the prefix does not hold what it held before"; }
  [ "$(cat "$prefix/share/mine.txt")" = mine ] || fail "$what: the user's file changed"
}

manifest_folders() { grep '^folder ' "$1/lib/tpbdesigner/install-manifest.txt"; }

# Straight into a prefix.
root="$work/direct/usr"
prepare "$root"
before=$(listing "$root")
cmake --install "$build" --prefix "$root" >/dev/null
uninstall "$root"
expect_clean "$root" "$before" "installed into a prefix"

# Staged with DESTDIR, then copied into place: the manifest names no
# absolute path.
staged_manifest() {
  local manifest="$work/dd$1/lib/tpbdesigner/install-manifest.txt"
  if grep -q "^file /" "$manifest"; then fail "DESTDIR, prefix $1: the manifest names absolute paths"; fi
  grep -qx "file lib/tpbdesigner/TPBDesigner" "$manifest" || fail "DESTDIR, prefix $1: the manifest does not name the program"
}
root="$work/staged"
prepare "$root"
before=$(listing "$root")
DESTDIR="$work/dd" cmake --install "$build" --prefix "$root" >/dev/null
staged_manifest "$root"
cp -a "$work/dd$root/." "$root/"
uninstall "$root"
expect_clean "$root" "$before" "staged with DESTDIR, then copied into place"

# Staged for /usr: the manifest claims no folder that /usr holds here, so
# copied into a scratch place instead, the installation leaves only such
# folders, empty.
rm -rf "$work/dd"
root="$work/place/usr"
prepare "$root"
before=$(listing "$root")
DESTDIR="$work/dd" cmake --install "$build" --prefix /usr >/dev/null
staged_manifest /usr
cp -a "$work/dd/usr/." "$root/"
uninstall "$root"
[ "$told" = no ] || fail "staged for /usr: the uninstall showed a message: $errors"
while read -r kind path; do
  [ "$kind" = d ] && [ -d "/usr/$path" ] && [ -z "$(find "$root/$path" ! -type d)" ] ||
    fail "staged for /usr: $path stayed"
done < <(comm -13 <(echo "$before") <(listing "$root"))
[ "$(cat "$root/share/mine.txt")" = mine ] || fail "staged for /usr: the user's file changed"

# Again and again into the same prefix: each installation keeps the folders
# the first one made listed, whether the manifest before it was written by
# this version or, with absolute paths, by an earlier one, and the files of
# the earlier version that this one does not install.
root="$work/again/usr"
prepare "$root"
before=$(listing "$root")
cmake --install "$build" --prefix "$root" >/dev/null
first=$(manifest_folders "$root")
manifest="$root/lib/tpbdesigner/install-manifest.txt"
sed -i -e "s#^prefix .*#prefix $root/#" -e "s#^\(file\|folder\) #&$root/#" "$manifest"
grep -q "^folder $root/lib/tpbdesigner$" "$manifest" || fail "the manifest was not made absolute"
# A file the earlier version installed and this one does not.
echo "retired" >"$root/lib/tpbdesigner/retired.txt"
echo "file $root/lib/tpbdesigner/retired.txt" >>"$manifest"
for round in "after an earlier version's manifest" "after its own manifest"; do
  cmake --install "$build" --prefix "$root" >/dev/null
  [ "$(manifest_folders "$root")" = "$first" ] || fail "installed again $round, the manifest lost folders"
  grep -qx "file lib/tpbdesigner/retired.txt" "$manifest" || fail "installed again $round, the manifest lost an earlier file"
done
uninstall "$root"
expect_clean "$root" "$before" "installed again and again"

# Installed, then moved.
root="$work/moving/usr"
prepare "$root"
before=$(listing "$root")
cmake --install "$build" --prefix "$root" >/dev/null
mv "$root" "$work/moving/usr2"
root="$work/moving/usr2"
uninstall "$root"
expect_clean "$root" "$before" "moved"

# A file of the installation that has become a folder stays: the uninstall
# says so, removes everything else and touches nothing else.
root="$work/failing/usr"
prepare "$root"
before=$(listing "$root")
cmake --install "$build" --prefix "$root" >/dev/null
rm "$root/share/applications/io.github.tpbdesigner.TPBDesigner.desktop"
mkdir "$root/share/applications/io.github.tpbdesigner.TPBDesigner.desktop"
uninstall "$root"
[ "$told" = yes ] || fail "a removal that left a folder in place of a file showed no message"
grep -q "could not be removed" <<<"$errors" || fail "nothing on standard error said the removal was incomplete: $errors"
grep -q "share/applications/io.github.tpbdesigner.TPBDesigner.desktop: not a file" <<<"$errors" || fail "standard error did not name what stayed: $errors"
after=$(listing "$root" | grep -v './share/applications/io.github.tpbdesigner.TPBDesigner.desktop$')
[ "$after" = "$before" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "the failed removal removed too little or too much"; }

# An ordinary user cannot remove root's installation, and is told so.
if [ "$(id -u)" = 0 ]; then
  root="$work/roots/usr"
  prepare "$root"
  cmake --install "$build" --prefix "$root" >/dev/null
  before=$(listing "$root")
  uninstall "$root" nobody
  [ "$told" = yes ] || fail "an ordinary user's failed removal showed no message"
  grep -q "Permission denied" <<<"$errors" || fail "standard error did not say why the removal failed: $errors"
  [ "$(listing "$root")" = "$before" ] || fail "an ordinary user removed part of root's installation"
fi
echo "installations uninstall completely"
