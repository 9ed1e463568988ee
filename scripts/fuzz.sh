#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one for a
# bounded time (PM_FUZZ_SECONDS, 20 s by default). A crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${PM_FUZZ_SECONDS:-20}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPM_FUZZ=ON
cmake --build build/fuzz
for target in RecordReaderFuzz ListFileFuzz DataRecordsFuzz PageFileFuzz; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "Fuzzing $target for ${seconds} s"
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "$corpus" "fuzz/seeds/$target"
done
