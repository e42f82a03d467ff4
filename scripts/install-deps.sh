#!/usr/bin/env bash
# Installs the Debian 12 packages Grovix needs, only those that are missing:
#
#   scripts/install-deps.sh program   what building and running the program takes (scripts/run.sh)
#   scripts/install-deps.sh test      that, and what the tests, benchmarks and fuzz targets take
#                                     (scripts/test.sh)
set -euo pipefail

# Building and running the program.
program=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libpugixml-dev libminizip-dev
  fonts-dejavu-core
  # Opening a finished report: Qt's desktop services hand the file to xdg-open, which finds the
  # desktop's application for it (file tells it the kind of file where no desktop says).
  xdg-utils file
)

# The tests, the benchmarks and the fuzz targets, besides the program's.
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # The workbook benchmark's floor: the same cells written by libxlsxwriter.
  libxlsxwriter-dev
  # The screens' window-system tests run on Xvfb with a window manager; xdotool moves a window
  # and types keys there as the user does.
  xvfb xauth openbox x11-utils xdotool
  # The fuzz targets.
  clang libclang-rt-14-dev
  # The install test checks the desktop entry with desktop-file-validate.
  desktop-file-utils
  # The file tests set and compare access lists and extended attributes with setfacl, getfacl,
  # setfattr and getfattr.
  acl attr
  # The workbook tests open a saved workbook headless in LibreOffice, as a user's spreadsheet
  # program would.
  libreoffice-calc-nogui
  # The number tests run under a locale that writes a decimal comma.
  locales-all
)

case "${1:-}" in
  program) packages=("${program[@]}") ;;
  test) packages=("${program[@]}" "${test[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh program|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
