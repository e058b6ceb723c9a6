#!/usr/bin/env bash
# Installs what is missing, builds Wirevane, writes the sample aircraft into
# sample/ and opens its main part file in the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DWV_BENCH=OFF
./build/tools/make_sample sample
exec ./build/src/app/wirevane "$PWD/sample/P51DF.3DZ"
