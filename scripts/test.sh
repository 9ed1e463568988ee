#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPM_SANITIZE=ON -DPM_BUILD_BENCH=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Xvfb is installed above: a desktop test that cannot start it fails, not skips.
export PM_REQUIRE_XVFB=1
# trash-cli is installed above: the trash test that lists and restores through it runs.
export PM_REQUIRE_TRASH_CLI=1
# The fuzzers run first, their output kept in a log, so ctest's summary ends the run.
mkdir -p build
if scripts/fuzz.sh > build/fuzz.log 2>&1; then
  grep -E '^(Fuzzing|Done)' build/fuzz.log || true
else
  tail -n 60 build/fuzz.log
  echo "fuzzing found a fault: see build/fuzz.log"
  exit 1
fi
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
