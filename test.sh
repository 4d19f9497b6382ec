#!/usr/bin/env bash
# Checks the formatting, then builds everything with warnings as errors and runs every test:
# once in a normal build, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Last, builds the fuzz targets with clang and runs each for a few seconds on its seeds.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh

jobs=${JOBS:-$(nproc)}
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

# The fuzz targets need no user interface; only they are built in this tree.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORVANTE_FUZZ=ON -DDORVANTE_UI=OFF -DDORVANTE_BENCH=OFF -DDORVANTE_WERROR=ON
cmake --build build/fuzz --target fuzz_targets -j "$jobs"
scripts/run-fuzz.sh build/fuzz 3
