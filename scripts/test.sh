#!/usr/bin/env bash
# Installs what is missing, builds Grovix with its tests and runs every test; then builds the
# non-screen tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them;
# then, when clang++ is there, runs each fuzz target for a few seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${GROVIX_JOBS:-$(nproc)}

scripts/install-deps.sh

# Qt tests run without a display.
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 0700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

cmake -S "$root" -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${GROVIX_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S "$root" -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGROVIX_SANITIZE=ON \
    -DGROVIX_BUILD_UI=OFF -DGROVIX_BUILD_BENCHMARKS=OFF
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi

if [ "${GROVIX_SKIP_FUZZ:-0}" != 1 ] && command -v clang++ >/dev/null; then
  GROVIX_JOBS=$jobs scripts/fuzz.sh "${GROVIX_FUZZ_SECONDS:-10}"
fi
