#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR [cmake options]
# With WV_TARGET set, only those targets are built (names separated by blanks).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
read -ra targets <<<"${WV_TARGET:-}"
cmake --build "$dir" -j"$(nproc)" ${targets[@]+--target "${targets[@]}"}
