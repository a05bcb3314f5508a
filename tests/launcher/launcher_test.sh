#!/bin/bash
# The launcher starts the "TPBDesigner" beside it with exactly "/Uninstall",
# from the current directory, and does not wait for it.
set -eu
launcher="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/cwd"
cp "$launcher" "$work/bin/UnInstallTPBDesigner"
cat > "$work/bin/TPBDesigner" <<STANDIN
#!/bin/bash
printf '%s\n' "\$#" "\$@" > "$work/args.tmp"
pwd > "$work/cwd.tmp"
sleep 1
mv "$work/args.tmp" "$work/args"
mv "$work/cwd.tmp" "$work/pwd"
STANDIN
chmod +x "$work/bin/TPBDesigner"

start=$(date +%s%N)
(cd "$work/cwd" && "$work/bin/UnInstallTPBDesigner")
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 0 ] || { echo "launcher exited with $status"; exit 1; }
# The stand-in sleeps a second: a launcher that waited would take that long.
if [ -e "$work/args" ]; then echo "launcher waited for the designer"; exit 1; fi
for _ in $(seq 50); do [ -e "$work/pwd" ] && break; sleep 0.1; done
[ -e "$work/args" ] || { echo "designer was not started"; exit 1; }
expected=$'1\n/Uninstall'
actual=$(cat "$work/args")
[ "$actual" = "$expected" ] || { echo "arguments were: $actual"; exit 1; }
[ "$(cat "$work/pwd")" = "$work/cwd" ] || { echo "working folder was $(cat "$work/pwd")"; exit 1; }

# Without a designer beside it the launcher still ends quietly.
rm "$work/bin/TPBDesigner"
out=$("$work/bin/UnInstallTPBDesigner" 2>&1)
[ -z "$out" ] || { echo "launcher printed: $out"; exit 1; }
echo "launcher test passed (${elapsed_ms} ms)"
