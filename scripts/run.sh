#!/usr/bin/env bash
# Installs what the program needs and is missing, builds Grovix (without its tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh program
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGROVIX_BUILD_TESTS=OFF
cmake --build build -j "$(nproc)" --target grovix
exec build/app/grovix "$@"
