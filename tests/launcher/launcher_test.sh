#!/bin/bash
# The launcher starts the "TPBDesigner" beside it with exactly "/Uninstall",
# from the current directory, and does not wait for it. Given the location
# of the menu entry that started it (as a path or a file:// address), it
# starts the designer only when the entry lies in its own installation's
# share/applications: the entries of a copied installation name the
# original's launcher, which must then leave the original installed.
set -eu
launcher="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/my apps"
copy="$work/copy of apps"
for p in "$prefix" "$copy"; do
  mkdir -p "$p/lib/tpbdesigner" "$p/share/applications"
  touch "$p/share/applications/entry.desktop"
done
mkdir -p "$work/cwd"
bin="$prefix/lib/tpbdesigner"
cp "$launcher" "$bin/UnInstallTPBDesigner"
cat > "$bin/TPBDesigner" <<STANDIN
#!/bin/bash
printf '%s\n' "\$#" "\$@" > "$work/args.tmp"
pwd > "$work/cwd.tmp"
sleep 1
mv "$work/args.tmp" "$work/args"
mv "$work/cwd.tmp" "$work/pwd"
STANDIN
chmod +x "$bin/TPBDesigner"

# Runs the launcher with the given arguments and checks that it started the
# designer as it should.
starts() {
  rm -f "$work/args" "$work/pwd"
  local start status elapsed_ms
  start=$(date +%s%N)
  status=0
  (cd "$work/cwd" && "$bin/UnInstallTPBDesigner" "$@") || status=$?
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$status" -eq 0 ] || { echo "launcher ($*) exited with $status"; exit 1; }
  # The stand-in sleeps a second: a launcher that waited would take that long.
  if [ -e "$work/args" ]; then echo "launcher ($*) waited for the designer"; exit 1; fi
  for _ in $(seq 50); do [ -e "$work/pwd" ] && break; sleep 0.1; done
  [ -e "$work/args" ] || { echo "launcher ($*) did not start the designer"; exit 1; }
  expected=$'1\n/Uninstall'
  actual=$(cat "$work/args")
  [ "$actual" = "$expected" ] || { echo "arguments were: $actual"; exit 1; }
  [ "$(cat "$work/pwd")" = "$work/cwd" ] || { echo "working folder was $(cat "$work/pwd")"; exit 1; }
  echo "started ($*) in ${elapsed_ms} ms"
}

starts
starts ""
starts "$prefix/share/applications/entry.desktop"
starts "file://${prefix// /%20}/share/applications/entry.desktop"
# The same folder reached through a link.
ln -s "$prefix" "$work/linked"
starts "$work/linked/share/applications/entry.desktop"

# The entry of a copy, or one whose folder is gone: nothing starts, and
# standard error says which installation removes the copy.
for entry in "$copy/share/applications/entry.desktop" "file://${copy// /%20}/share/applications/entry.desktop" \
  "$work/gone/share/applications/entry.desktop"; do
  status=0
  out=$("$bin/UnInstallTPBDesigner" "$entry" 2>&1) || status=$?
  [ "$status" -eq 1 ] || { echo "launcher ($entry) exited with $status"; exit 1; }
  grep -qF "another copy of TPBDesigner" <<<"$out" || { echo "launcher ($entry) printed: $out"; exit 1; }
  case "$entry" in
    *gone*) ;;
    *) grep -qF "$copy/lib/tpbdesigner/UnInstallTPBDesigner" <<<"$out" ||
         { echo "launcher ($entry) does not name the copy's launcher: $out"; exit 1; } ;;
  esac
done

# Without a designer beside it the launcher still ends quietly.
rm "$bin/TPBDesigner"
out=$("$bin/UnInstallTPBDesigner" 2>&1)
[ -z "$out" ] || { echo "launcher printed: $out"; exit 1; }
echo "launcher test passed"
