#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang++ (libFuzzer with AddressSanitizer, its leak
# check and UndefinedBehaviorSanitizer) and runs each one for SECONDS seconds from its seed
# corpus; a crash, a leak, a failed check or an input that takes more than 10 seconds fails.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]     (default: 10 seconds, every target)
#
# Targets: settings_reader, leading_number, display_mask. Inputs that fail are kept in
# build-fuzz/artifacts/; new inputs found are not kept (the seeds stay as committed).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(settings_reader leading_number display_mask)
fi
jobs=${GROVIX_JOBS:-$(nproc)}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGROVIX_FUZZ=ON -DGROVIX_BUILD_UI=OFF -DGROVIX_BUILD_TESTS=OFF -DGROVIX_BUILD_BENCHMARKS=OFF \
  -DGROVIX_WARNINGS_AS_ERRORS="${GROVIX_WARNINGS_AS_ERRORS:-OFF}"
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
  found=$(mktemp -d)
  log=$(mktemp)
  echo "== fuzz_$target for $seconds s"
  status=0
  build-fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/"$target"- \
    "$found" tests/fuzz/corpus/"$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$log" || true
  rm -rf "$found"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    rm -f "$log"
    echo "fuzz_$target failed (exit $status); the input is in build-fuzz/artifacts/" >&2
    exit "$status"
  fi
  rm -f "$log"
done
