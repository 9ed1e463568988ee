#!/usr/bin/env bash
# Builds a Release build of Pendrowmack and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPM_BUILD_TESTS=OFF
cmake --build build/release --target pendrowmack
exec build/release/src/app/pendrowmack "$@"
