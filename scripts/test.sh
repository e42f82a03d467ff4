#!/usr/bin/env bash
# Installs what is missing, builds Grovix with its tests and runs every test (the screens'
# without a display); runs the screens' window-system test again on a real X server with a
# window manager; then builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test with the leak check on; then, when clang++ is there, runs each fuzz target
# for a few seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${GROVIX_JOBS:-$(nproc)}

scripts/install-deps.sh test

# Qt tests run without a display.
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 0700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# The tests' builds fail on any compiler warning; a user's own build only shows them. The run
# command builds the program alone in the same folder: the tests are asked for again.
cmake -S "$root" -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGROVIX_WARNINGS_AS_ERRORS=ON \
  -DGROVIX_BUILD_TESTS=ON -DGROVIX_BUILD_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# What a window manager does with a screen's window (the user restoring a screen the program
# minimized, its state while it is hidden and shown again; where it maps a screen shown again
# after a message, and whether it gives it the keyboard, however the message was answered; keys
# and clicks that come through the X server, Alt alone among them, the selection the middle button
# pastes, the keyboard going to the help's search field; a system-modal message kept above the
# window of the report's editor, xmessage standing in for it) happens only on a real display:
# those tests run once more under Xvfb with openbox, once the window manager is up.
x11_tests=(
  RunStartTest.AStandScreenTheUserRestoredComesBackOnViewFromTheHazardScreen
  DesktopKeyboardTest.AfterAFailedCheckTheStandScreenIsWhereTheUserLeftItAndTakesTheKeys
  DesktopKeyboardTest.HoweverTheMessageIsAnsweredTheStandScreenTakesTheNextKeys
  DesktopKeyboardTest.AltAloneShowsTheMenuBarHasTheKeysAndLosesNoDigit
  SystemModalMessageTest.StaysAboveTheReportsEditorAndTakesReturn
  KnownScreenTest.EditingKeysKeepTheirMeaningAndPastedTextMeetsTheFilter
  KnownScreenTest.TextPastedByTheMouseMeetsTheFilter
  HelpViewerTest.TheSearchTabTakesTheWordsTypedNext
  QtDialogsTest.TheSaveDialogTellsTheFileTypeChosenWithTheName
)
if [ "${GROVIX_SKIP_X11:-0}" != 1 ]; then
  filter=$(IFS=:; echo "${x11_tests[*]}")
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    trap "kill $wm" EXIT
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && break
      sleep 0.1
    done
    build/tests/grovix_ui_tests --gtest_filter="$1"' _ "$filter"
fi

if [ "${GROVIX_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S "$root" -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGROVIX_SANITIZE=ON \
    -DGROVIX_BUILD_BENCHMARKS=OFF -DGROVIX_WARNINGS_AS_ERRORS=ON
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi

if [ "${GROVIX_SKIP_FUZZ:-0}" != 1 ] && command -v clang++ >/dev/null; then
  GROVIX_JOBS=$jobs GROVIX_WARNINGS_AS_ERRORS=ON scripts/fuzz.sh "${GROVIX_FUZZ_SECONDS:-10}"
fi
