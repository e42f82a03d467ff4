#!/usr/bin/env bash
# Start-up of Grovix against a Qt Widgets hello-world, run side by side without a display: the
# time from start to the first painted window and the peak memory (maximum resident set size),
# the programs alternating run by run; then, when valgrind is installed, the instructions each
# one carries out to its first painted window (callgrind), a count that the machine's load does
# not move. Further start-up programs (an earlier build's grovix_startup, kept for a before and
# after) are measured in the same rounds.
#   bench/startup/measure.sh [BUILD_DIR] [RUNS] [OTHER_STARTUP_PROGRAM...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-100}
shift $(($# < 2 ? $# : 2))
others=()
for program in "$@"; do
  others+=("$(cd "$(dirname "$program")" && pwd)/$(basename "$program")")
done
grovix="$build/bench/startup/grovix_startup"
hello="$build/bench/startup/qt_hello_startup"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cd "$work"  # the program's progress log lands here

quoted=()
for program in "$hello" "$grovix" "${others[@]}"; do
  quoted+=("$(printf '%q' "$program")")
done
python3 "$here/../side_by_side.py" "$runs" "${quoted[@]}"

if command -v valgrind >/dev/null; then
  echo "instructions to the first painted window (callgrind):"
  for program in "$hello" "$grovix" "${others[@]}"; do
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$program" 2>&1 |
      sed -n "s/.*Collected : \([0-9]*\)/\1/p" >"$work/count"
    count=$(cat "$work/count")
    [ "$program" = "$hello" ] && floor=$count
    name=$(basename "$program")
    [ "$program" = "$hello" ] || [ "$program" = "$grovix" ] || name=$program
    python3 -c "import sys; n, f = int(sys.argv[1]), int(sys.argv[2]);
print(f'    {sys.argv[3]}: {n / 1e6:.1f} million, ratio {n / f:.2f}')" "$count" "$floor" "$name"
  done
fi
