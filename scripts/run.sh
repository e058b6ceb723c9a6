#!/usr/bin/env bash
# Installs what is missing, builds the editor and opens a model in it:
#   scripts/run.sh            the sample aircraft in sample/ (its files are
#                             written first where they are missing)
#   scripts/run.sh FILE.3DZ   a model file of your own
# Only the editor and the sample writer are built, not the tests and the
# benchmarks. The editor needs a desktop session (an X display).
set -euo pipefail
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Wirevane needs a desktop session: run this from a terminal on your desktop (no X display is set)." >&2
  exit 1
fi
# A file named relative to where the command was given.
model=""
[ $# -eq 0 ] || model=$(realpath -m -- "$1")
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
WV_TARGET="wirevane make_sample" bash scripts/build.sh build

if [ -z "$model" ]; then
  # sample/ may hold the user's own work saved over the sample: no file of
  # it is ever written over, only the missing ones are written.
  fresh=$(mktemp -d)
  ./build/tools/make_sample "$fresh"
  mkdir -p sample
  for f in "$fresh"/*; do
    [ -e "sample/${f##*/}" ] || cp "$f" sample/
  done
  rm -rf "$fresh"
  model=$PWD/sample/P51DF.3DZ
fi
exec ./build/src/app/wirevane "$model"
