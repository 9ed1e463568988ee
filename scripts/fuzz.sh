#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one, then
# random TaskBooks in the test build, each for a bounded time (PM_FUZZ_SECONDS,
# 20 s by default). A crash fails the script.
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
# TaskBooks from new random seeds, in the test build (scripts/test.sh makes it);
# ctest itself runs fixed seeds only. A failure names the seed to repeat.
tests="${PM_TEST_BUILD:-build/test}"
[ -f "$tests/CMakeCache.txt" ] || { echo "no test build in $tests: run scripts/test.sh or set PM_TEST_BUILD"; exit 1; }
cmake --build "$tests" --target app_tests
echo "Fuzzing TaskBooks for ${seconds} s"
QT_QPA_PLATFORM=offscreen PM_TASKBOOK_FUZZ_SECONDS="$seconds" "$tests/tests/app/app_tests" \
  --gtest_filter=TaskBookFuzz.RandomTaskBooksForAFixedTime
