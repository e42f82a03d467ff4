#!/usr/bin/env bash
# The whole run's reports (ages 10 to 50, every output, all hazard models, a thinning at every
# age: bench/floor/whole_run.ini) written as processes, side by side with their floors, the
# programs alternating run by run:
# - the text report against the scenario runner's own start and exit (the runner without
#   arguments);
# - the workbook against the bare libxlsxwriter program that writes the same value cells and
#   six scatter charts (bench/floor, built where libxlsxwriter is installed).
# An earlier build's scenario runner, when given, is measured in the same rounds: a before and
# after from one session. The reports go to a temporary folder under TMPDIR (/tmp by default),
# each written as a new file.
#   bench/report_processes.sh [BUILD_DIR] [RUNS] [EARLIER_RUNNER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-300}
earlier=${3:+$(cd "$(dirname "$3")" && pwd)/$(basename "$3")}
runner="$build/tools/grovix-scenario"
settings="$here/floor/whole_run.ini"
floor="$build/bench/floor/xlsxwriter_floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
q() { printf '%q' "$1"; }

echo "== text report, against the runner's own start and exit"
text=("$(q "$runner")" "$(q "$runner") $(q "$settings") $(q "$work/run.txt")")
[ -n "$earlier" ] && text+=("$(q "$earlier") $(q "$settings") $(q "$work/earlier.txt")")
python3 "$here/side_by_side.py" --what "start to end" --any-exit \
  --fresh "$work/run.txt" --fresh "$work/earlier.txt" "$runs" "${text[@]}"

if [ -x "$floor" ]; then
  echo "== workbook, against the bare libxlsxwriter program"
  "$runner" "$settings" "$work/cells-from.xlsx" >/dev/null 2>&1
  "$build/bench/floor/workbook_value_cells" "$work/cells-from.xlsx" "$work/cells.bin"
  book=("$(q "$floor") $(q "$work/cells.bin") $(q "$work/floor.xlsx")"
    "$(q "$runner") $(q "$settings") $(q "$work/run.xlsx")")
  [ -n "$earlier" ] && book+=("$(q "$earlier") $(q "$settings") $(q "$work/earlier.xlsx")")
  python3 "$here/side_by_side.py" --what "start to end" --fresh "$work/floor.xlsx" \
    --fresh "$work/run.xlsx" --fresh "$work/earlier.xlsx" "$runs" "${book[@]}"
fi
