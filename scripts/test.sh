#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, which also builds the benchmarks and runs each of them once briefly,
# and one with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
# Last, the fuzz targets run side by side for a fixed time under the
# sanitizers.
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
# Leak detection is on, with suppressions for the libraries beneath us only.
# Mesa unloads its GL driver when the display closes, and the memory the
# driver keeps for the whole run would then look leaked with no library to
# name it by; preloaded, the driver stays mapped to the end like any other.
lsan_suppressions=$PWD/scripts/lsan-suppressions.txt
gl_driver=$(find /usr/lib -name swrast_dri.so -path '*/dri/*' 2>/dev/null | head -1)
export LSAN_OPTIONS=suppressions=$lsan_suppressions
LD_PRELOAD=$gl_driver ASAN_OPTIONS=abort_on_error=1:verify_asan_link_order=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_suite build-asan

echo "== fuzzing"
CC=clang CXX=clang++ WV_TARGET=fuzzers bash scripts/build.sh build-fuzz -DWV_FUZZ=ON -DWV_SANITIZE=ON -DWV_BENCH=OFF
fuzz_seconds=${WV_FUZZ_SECONDS:-60}
# The largest file each reader should see: a part file addresses 32 KB (some
# room beyond it for streams that run past), a texture of a few hundred
# kilobytes (1 MiB lets claims of tens of megabytes through), and one byte
# past the bound of the project and settings readers.
declare -A max_len=(
  [fuzz_load_3dz]=65536
  [fuzz_load_pcx]=1048576
  [fuzz_load_project]=$(((1 << 20) + 1))
  [fuzz_load_config]=$(((64 << 10) + 1))
)
# The targets run side by side, each from the seeds our tools wrote
# (build-fuzz/corpus-seeds) into a corpus of its own; an input that takes
# longer than a few seconds is a finding too.
pids=()
names=()
for name in "${!max_len[@]}"; do
  target=build-fuzz/fuzz/$name
  [ -x "$target" ] || { echo "missing fuzz target $name"; exit 1; }
  # Absolute: reading a part file makes its folder the current one.
  corpus=$PWD/build-fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "-- $name for ${fuzz_seconds}s"
  ASAN_OPTIONS=abort_on_error=1 "$target" -max_total_time="$fuzz_seconds" -max_len="${max_len[$name]}" -timeout=5 \
    -rss_limit_mb=2048 -print_final_stats=0 "$corpus" "$PWD/build-fuzz/corpus-seeds/$name" \
    2>"$PWD/build-fuzz/$name.log" &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "-- ${names[$i]} found a fault:"
    tail -50 "build-fuzz/${names[$i]}.log"
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "all test suites passed"
