#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Wirevane
# needs. Packages already present are skipped; the package lists are updated
# once, and only when something is missing.
set -euo pipefail

packages=(
  g++ clang cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
  qt6-base-dev libqt6opengl6-dev libxkbcommon-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  xvfb xauth x11-utils xdotool imagemagick fonts-liberation
  desktop-file-utils shared-mime-info libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
