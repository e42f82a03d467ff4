#!/usr/bin/env bash
# Start-up of Grovix against a Qt Widgets hello-world, run side by side without a display: the
# time from start to the first painted window (hyperfine, alternating the two) and the peak
# memory (maximum resident set size, GNU time). Prints medians and the ratios Grovix / hello.
#   bench/startup/measure.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-40}
grovix="$build/bench/startup/grovix_startup"
hello="$build/bench/startup/qt_hello_startup"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cd "$work"  # the program's progress log lands here

hyperfine -N --warmup 5 --runs "$runs" --export-json times.json "$grovix" "$hello" >/dev/null

: >grovix.kib
: >hello.kib
for _ in $(seq "$runs"); do
  /usr/bin/time -f %M -a -o grovix.kib "$grovix"
  /usr/bin/time -f %M -a -o hello.kib "$hello"
done

python3 - <<'PY'
import json, statistics
times = json.load(open("times.json"))["results"]
g_t, h_t = (statistics.median(r["times"]) for r in times)
g_m = statistics.median(int(v) for v in open("grovix.kib"))
h_m = statistics.median(int(v) for v in open("hello.kib"))
print(f"start to first painted window: grovix {g_t * 1000:.1f} ms, hello {h_t * 1000:.1f} ms, "
      f"ratio {g_t / h_t:.2f}")
print(f"peak memory: grovix {g_m / 1024:.1f} MiB, hello {h_m / 1024:.1f} MiB, ratio {g_m / h_m:.2f}")
PY
