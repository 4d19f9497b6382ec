#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, starting from its seeds in
# fuzz/corpus/<target>/, so that the targets keep building and working. New inputs that a run
# finds go to the build directory, not to the seeds; a finding stops the run and leaves its
# input in <build>/fuzz-artifacts/. Exits non-zero when any target fails.
#   scripts/run-fuzz.sh [BUILD_DIR [SECONDS]]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build/fuzz}
seconds=${2:-3}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}:abort_on_error=1
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1

artifacts="$dir/fuzz-artifacts"
mkdir -p "$artifacts"
failed=()
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  binary="$dir/fuzz/$target"
  if [ ! -x "$binary" ]; then
    echo "run-fuzz: $target has seeds but was not built" >&2
    failed+=("$target")
    continue
  fi
  work="$dir/fuzz-work/$target"
  rm -rf "$work" && mkdir -p "$work"
  log="$dir/fuzz-work/$target.log"
  # The main file target takes inputs as large as the largest configuration (every table at its
  # largest: 170,060 bytes as the program writes it, see bench/LargestConfigBench.cpp) and its
  # first byte; other targets keep libFuzzer's bound (their largest seed). Its scheduling
  # defaults, and why, are in the target itself (LLVMFuzzerInitialize), so that a run by hand
  # gets them too.
  limits=()
  [ "$target" = fuzz_main_config_file ] && limits=(-max_len=180000)
  if "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 "${limits[@]}" \
      -artifact_prefix="$artifacts/$target-" "$work" "$seeds" >"$log" 2>&1; then
    echo "run-fuzz: $target: $(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$') runs"
  else
    echo "run-fuzz: $target FAILED (log: $log)" >&2
    tail -n 40 "$log" >&2
    failed+=("$target")
  fi
done
for built in "$dir"/fuzz/fuzz_*; do
  name=$(basename "$built")
  [ -x "$built" ] && [ "$name" != fuzz_seeds ] && [ ! -d "fuzz/corpus/$name" ] && {
    echo "run-fuzz: $name has no seeds in fuzz/corpus/$name" >&2
    failed+=("$name")
  }
done
[ ${#failed[@]} -eq 0 ] || { echo "run-fuzz: failed: ${failed[*]}" >&2; exit 1; }
