#!/usr/bin/env bash
# Checks the formatting, then builds everything with warnings as errors and runs every test:
# once in a normal build, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVANTE_WERROR=ON
run_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DDORVANTE_SANITIZE=ON -DDORVANTE_BENCH=OFF -DDORVANTE_WERROR=ON
