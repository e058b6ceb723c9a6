#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, which also builds the benchmarks and runs each of them once briefly,
# and one with AddressSanitizer and UndefinedBehaviorSanitizer. Last, the fuzz
# targets run for a fixed time each under the sanitizers.
# Tests that need a window or GL run under Xvfb with Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=xcb
jobs=$(nproc)

# All tests of a suite share one X server of their own, which never resets
# (see with-xvfb.sh). No test is run twice: a test that fails fails the run.
run_suite() {
  local dir=$1
  bash scripts/with-xvfb.sh ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

echo "== normal build"
# Given explicitly: the build folder may have been configured without them.
bash scripts/build.sh build -DWV_BENCH=ON
run_suite build

echo "== sanitizer build"
bash scripts/build.sh build-asan -DWV_SANITIZE=ON -DWV_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
# Mesa and Qt keep some allocations until exit, which the leak checker would
# report on every GL test; it is off, the address and behaviour checks are on.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_suite build-asan

echo "== fuzzing"
CC=clang CXX=clang++ WV_TARGET=fuzzers bash scripts/build.sh build-fuzz -DWV_FUZZ=ON -DWV_SANITIZE=ON -DWV_BENCH=OFF
fuzz_seconds=${WV_FUZZ_SECONDS:-60}
shopt -s nullglob
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  # Absolute: reading a part file makes its folder the current one.
  corpus=$PWD/build-fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "-- $name for ${fuzz_seconds}s"
  ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>"$PWD/build-fuzz/$name.log" \
    || { tail -50 "build-fuzz/$name.log"; exit 1; }
done
echo "all test suites passed"
