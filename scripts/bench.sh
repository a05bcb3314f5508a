#!/bin/bash
# Installs what is missing, builds the benchmarks in ./build-bench (a
# Release build) and runs them: the core steps on the fake platform with
# 30, 60 and 118 keys, then the start-up of TPBDesigner against the floor
# program, with no file and with a 118-key layout, on a virtual X display.
# With --interactions it runs instead the interactions on the real windows
# (Qt's offscreen platform, or with --x11 a virtual X display): per input
# event, CPU and wall time to the end of the paints it causes, with 30, 60
# and 118 keys. With --batch it runs instead "--upgrade" over 300 layout
# files (30, 60 and 118 keys; half of them of the older version 2, whose
# file is computed afresh) into a folder, and gives the CPU time a file.
#
# Usage: scripts/bench.sh [--runs N] [--filter REGEX] [--core-only | --startup-only]
#        scripts/bench.sh --interactions [--x11] [--events N] [--only WORD[,WORD...]]
#        scripts/bench.sh --batch
#   --runs N        start-up runs of each program and case (default 15)
#   --filter REGEX  only the core benchmarks whose names match
#   --events N      timed events of each interaction (default 60, at least 50)
#   --only WORDS    only these interactions: files, drag, group, tools,
#                   selectall, undo, checkbox, modes, resize
#   --x11           the interactions on a virtual X display (Xvfb), where
#                   painting goes through the X server as on a desktop
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs=15
filter=""
core=1
startup=1
interactions=0
batch=0
x11=0
interaction_args=()
usage="usage: scripts/bench.sh [--runs N] [--filter REGEX] [--core-only | --startup-only | --interactions [--x11] [--events N] [--only WORDS]]"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --filter) filter="$2"; shift 2 ;;
    --core-only) startup=0; shift ;;
    --startup-only) core=0; shift ;;
    --interactions) interactions=1; core=0; startup=0; shift ;;
    --events|--only) interaction_args+=("$1" "$2"); shift 2 ;;
    --x11) x11=1; shift ;;
    --batch) batch=1; core=0; startup=0; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
"$root/scripts/install-deps.sh" libbenchmark-dev xvfb xauth time
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTPB_BUILD_TESTS=OFF -DTPB_BUILD_BENCH=ON >/dev/null
if [ "$interactions" -eq 1 ]; then
  cmake --build "$build" -j"$(nproc)" --target tpb_interaction_bench
  if [ "$x11" -eq 1 ]; then
    echo "== Interactions (virtual X display)"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$build/tpb_interaction_bench" "${interaction_args[@]}"
  else
    echo "== Interactions"
    QT_QPA_PLATFORM=offscreen "$build/tpb_interaction_bench" "${interaction_args[@]}"
  fi
  exit 0
fi
if [ "$batch" -eq 1 ]; then
  cmake --build "$build" -j"$(nproc)" --target TPBDesigner tpb_bench_layout
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/in" "$work/out"
  for keys in 30 60 118; do
    "$build/tpb_bench_layout" "$work/layout-$keys.cfg" "$keys"
    # Version 2: no lines for the last eight additional keys.
    { printf '2\r\n'; sed -n '2,120p;129,$p' "$work/layout-$keys.cfg"; } >"$work/layout-$keys-v2.cfg"
    for i in $(seq 1 50); do
      cp "$work/layout-$keys.cfg" "$work/in/v3-$keys-$i.cfg"
      cp "$work/layout-$keys-v2.cfg" "$work/in/v2-$keys-$i.cfg"
    done
  done
  files=("$work"/in/*.cfg)
  echo "== Batch: --upgrade of ${#files[@]} files into a folder"
  export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  /usr/bin/time -f "%U %S %e" -o "$work/time" "$build/TPBDesigner" --upgrade "${files[@]}" --output-dir "$work/out" >/dev/null
  read -r user sys wall <"$work/time"
  # The program alone, started and ended with one file, for comparison.
  /usr/bin/time -f "%U %S" -o "$work/time1" "$build/TPBDesigner" --upgrade "${files[0]}" --output-dir "$work/out" >/dev/null
  read -r user1 sys1 <"$work/time1"
  awk -v u="$user" -v s="$sys" -v w="$wall" -v u1="$user1" -v s1="$sys1" -v n="${#files[@]}" 'BEGIN {
    printf "CPU %.2f s, wall %.2f s in all: %.2f ms of CPU a file\n", u + s, w, (u + s) * 1000 / n;
    printf "without the start of the program (%.0f ms with one file): %.2f ms of CPU a file\n", (u1 + s1) * 1000, (u + s - u1 - s1) * 1000 / (n - 1) }'
  exit 0
fi
cmake --build "$build" -j"$(nproc)" --target tpb_core_bench tpb_startup_bench tpb_bench_layout

if [ "$core" -eq 1 ]; then
  echo "== Core steps (Google Benchmark; time per step, BigO: fit against the number of keys)"
  "$build/tpb_core_bench" ${filter:+--benchmark_filter="$filter"}
  echo
fi
if [ "$startup" -eq 1 ]; then
  echo "== Start-up"
  layout="$build/bench-118-keys.cfg"
  "$build/tpb_bench_layout" "$layout" 118
  # Always the same virtual screen, whatever display the caller has.
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tpb_startup_bench" --runs "$runs" --layout "$layout"
fi
