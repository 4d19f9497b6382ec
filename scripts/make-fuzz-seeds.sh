#!/usr/bin/env bash
# Rewrites the fuzz targets' seed inputs in fuzz/corpus/ from the test fixtures and the
# program's own writers (fuzz/tools/FuzzSeeds.cpp). Commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${FUZZ_BUILD_DIR:-build/fuzz}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORVANTE_FUZZ=ON -DDORVANTE_UI=OFF -DDORVANTE_BENCH=OFF >/dev/null
cmake --build "$dir" --target fuzz_seeds -j "${JOBS:-6}"
rm -rf fuzz/corpus
ASAN_OPTIONS=detect_leaks=0 "$dir/fuzz/fuzz_seeds" fuzz/corpus
find fuzz/corpus -type f | sort | sed 's/^/  /'
