#!/bin/bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer in ./build-fuzz
# and runs each one for SECONDS (60 unless told) on a copy of its seed
# corpus in fuzz/corpus, so that a run never grows the corpus of the
# repository. Prints the executions and coverage of each target, and fails
# when a target crashes, leaks, hangs or breaks one of its checks; the input
# that did it is kept in build-fuzz/fuzz-runs/<target>/findings/.
#
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
"$root/scripts/install-deps.sh" --test
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTPB_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

targets=(layout_file open_layout messages configurations json_reader kle_import onboard_layout bmp_check bmp_qt)
runs="$build/fuzz-runs"
rm -rf "$runs"
failed=()
for target in "${targets[@]}"; do
  work="$runs/$target"
  mkdir -p "$work/corpus" "$work/findings"
  cp "$root/fuzz/corpus/$target/"* "$work/corpus/"
  echo "Fuzzing $target for ${seconds}s"
  # Inputs up to 64 KiB: far more than any of these files holds. An input
  # that takes 10 s is a hang.
  if ! ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$build/fuzz/fuzz_$target" "$work/corpus" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$work/findings/" >"$work/log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$work/log"
  fi
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")"
  coverage="$(grep -E '^#[0-9]+.*(DONE|cov:)' "$work/log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[^ ]+' || true)"
  printf '%-16s %s executions, %s, findings: %s\n' "$target" "${executions:-?}" "${coverage:-no coverage line}" \
    "$(ls "$work/findings" | wc -l)"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in $runs/<target>/findings/)" >&2
  exit 1
fi
