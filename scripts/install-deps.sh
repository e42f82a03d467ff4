#!/usr/bin/env bash
# Installs the Debian 12 packages Grovix builds and tests with, only those that are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  libpugixml-dev libminizip-dev
  libxlsxwriter-dev
  fonts-dejavu-core xvfb xauth
  # The screens' window-system tests run on Xvfb with a window manager; xdotool moves a window
  # and types keys there as the user does.
  openbox x11-utils xdotool
  # The fuzz targets of the test command.
  clang libclang-rt-14-dev
  # Opening a finished report: Qt's desktop services hand the file to xdg-open, which finds the
  # desktop's application for it (file tells it the kind of file where no desktop says).
  xdg-utils file
)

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
