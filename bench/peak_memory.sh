#!/bin/sh
# Peak memory of the editor with a full main set loaded and drawn: the seven
# part files at the format's limits that make_limit_set writes (P51F.3DZ and
# its connected files A, B, C, E, G and P, 255 elements and about 32 KB each),
# opened from the command line with Yes to "Load this model AND connected
# models?" (typed with xdotool), then frames drawn for a few seconds. The peak
# resident set (VmHWM, and VmRSS sampled while drawing) is read from /proc
# just before the editor is closed through Model > Exit. The budget is 200 MB
# (200 000 000 bytes).
#
# Usage: bench/peak_memory.sh [BUILD_DIR [SECONDS]]
#   BUILD_DIR  a configured and built tree (default: build beside this folder)
#   SECONDS    how long the set is drawn before the reading (default 5)
# Runs itself under an Xvfb of its own when there is no X display. Settings and
# file-type registration go to a temporary XDG folder, removed at the end.
# Exit status 0 within the budget, 1 over it or when a step failed, 77 when
# xdotool or an X server cannot be had. The test suite runs it once, with one
# second of drawing, so that it keeps working.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build"}
seconds=${2:-5}
budget_bytes=200000000

if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "no X display and no Xvfb: skipped"
    exit 77
  fi
  LIBGL_ALWAYS_SOFTWARE=1 exec bash "$here/../scripts/with-xvfb.sh" "$0" "$build" "$seconds"
fi
# shellcheck source=tests/ui/xdotool_helpers.sh
. "$here/../tests/ui/xdotool_helpers.sh"
need_xdotool

exe="$build/src/app/wirevane"
make_set="$build/tools/make_limit_set"
for f in "$exe" "$make_set"; do
  [ -x "$f" ] || { echo "missing $f: build the tree first"; exit 1; }
done

dir=$(mktemp -d)
pid=""
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  [ -f "$dir/wirevane.log" ] && sed 's/^/  wirevane: /' "$dir/wirevane.log" | tail -n 20
  exit 1
}

# A field of /proc/PID/status in kB.
status_kb() {
  awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"
}

"$make_set" "$dir/set" >"$dir/files.txt" || fail "make_limit_set could not write the set"
echo "set:"
sed 's/^/  /' "$dir/files.txt"

# A settings file, so that the start asks nothing before the set question.
write_settings "$dir/config" >/dev/null

XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" \
  "$exe" "$dir/set/P51F.3DZ" >"$dir/wirevane.log" 2>&1 &
pid=$!

box=$(window_titled "Wirevane") || true
[ -n "$box" ] || fail "the set question did not appear"
before_kb=$(status_kb "$pid" VmHWM)
# Yes is the default button.
type_into "$box" Return

main=$(window_titled "Wirevane - P51F.3DZ") || true
[ -n "$main" ] || fail "the main window did not show the loaded set"

# The render loop draws frame after frame; sample the resident set meanwhile.
rss_peak_kb=0
n=0
while [ "$n" -lt $((seconds * 10)) ]; do
  kill -0 "$pid" 2>/dev/null || fail "the editor ended while drawing"
  rss=$(status_kb "$pid" VmRSS)
  [ "$rss" -gt "$rss_peak_kb" ] && rss_peak_kb=$rss
  n=$((n + 1))
  sleep 0.1
done
hwm_kb=$(status_kb "$pid" VmHWM)
cpu_ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")

# The kernel brings VmHWM up to date lazily: a sample of VmRSS may lie above it.
peak_kb=$hwm_kb
[ "$rss_peak_kb" -gt "$peak_kb" ] && peak_kb=$rss_peak_kb
peak_bytes=$((peak_kb * 1024))
echo "before the set was loaded (VmHWM): $before_kb kB"
echo "drawing for ${seconds} s: VmHWM $hwm_kb kB, highest VmRSS sampled $rss_peak_kb kB, editor CPU $cpu_ticks ticks"
echo "peak resident set: $peak_kb kB = $((peak_bytes / 1000000)) MB ($((peak_kb / 1024)) MiB);" \
  "budget $((budget_bytes / 1000000)) MB"

# Model > Exit, then No at "Do you wish to save the current file(s) before exiting?".
exit_through_menu "$main" n
# No at the question saves nothing.
if ls "$dir/set" | grep -q '_0'; then fail "the editor saved files although No was answered"; fi

if [ "$peak_bytes" -gt "$budget_bytes" ]; then
  echo "OVER BUDGET"
  exit 1
fi
echo "within budget"
