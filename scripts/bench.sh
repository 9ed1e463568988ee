#!/usr/bin/env bash
# Builds a Release build of the benchmarks and runs them headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPM_BUILD_TESTS=OFF -DPM_BUILD_BENCH=ON
cmake --build build/bench
export QT_QPA_PLATFORM=offscreen
for b in build/bench/bench/*_bench; do
  "$b" "$@"
done
