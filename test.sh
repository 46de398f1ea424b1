#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite twice: once
# optimised, once under AddressSanitizer and UndefinedBehaviorSanitizer; then runs every
# fuzzing harness for 20 seconds (fuzz/run.sh), failing on any finding.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKO_WERROR=ON \
      -DVELKO_SANITIZE=ON -DVELKO_BENCH=OFF -DVELKO_DRIVE="$PWD/build-sanitize/drive" >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The browser build, tested in headless Chromium.
JOBS="$jobs" web/test/run.sh

# Every fuzzing harness for 20 s; a finding fails the run.
fuzz/run.sh 20
