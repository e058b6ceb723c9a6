#!/bin/sh
# The editor opened on the sample aircraft from its command line, driven with
# xdotool: Yes to the set question, Top View (Ctrl+T), a wheel turn, Save
# (Ctrl+S), then Model > Exit with Yes to the save question. Afterwards the
# incremental copies must exist and read back as the sample's parts, and the
# settings file must name the last saved file.
#
# Usage: e2e_load_view_save_exit.sh WIREVANE MAKE_SAMPLE READ_3DZ
# Exit status 77 (skipped) without xdotool or an X display.
set -eu
exe="$1"
make_sample="$2"
read_3dz="$3"

if ! command -v xdotool >/dev/null 2>&1; then
  echo "xdotool is not installed: skipped"
  exit 77
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "no X display: skipped"
  exit 77
fi

dir=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  echo "0 passed, 1 failed"
  exit 1
}

# Waits up to ${2:-30} s for a shown window whose whole title is $1; prints its id.
window_titled() {
  timeout "${2:-30}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Waits up to 30 s for a file.
wait_file() {
  n=0
  while [ ! -e "$1" ]; do
    n=$((n + 1))
    [ "$n" -le 300 ] || return 1
    sleep 0.1
  done
}

# Gives the window the keyboard, then types.
type_into() {
  win="$1"
  shift
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.3
  xdotool key --clearmodifiers "$@"
}

"$make_sample" "$dir/model"
mkdir -p "$dir/config/wirevane"
cfg="$dir/config/wirevane/Wirevane.cfg"
printf 'Recent1 NONE\r\nRecent2 NONE\r\nRecent3 NONE\r\nRecent4 NONE\r\nProject1 NONE\r\nProject2 NONE\r\nProject3 NONE\r\nProject4 NONE\r\nLineWeight 1\r\nLineColour 255,255,255\r\nSkyColour 178,229,255\r\nIncrementalSave True\r\n' >"$cfg"

XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" "$exe" "$dir/model/P51DF.3DZ" \
  >"$dir/wirevane.log" 2>&1 &
pid=$!

# "Load this model AND connected models?": Yes is the default button.
box=$(window_titled "Wirevane") || true
[ -n "$box" ] || fail "the set question did not appear"
type_into "$box" Return

main=$(window_titled "Wirevane - P51DF.3DZ") || true
[ -n "$main" ] || fail "the main window did not show the loaded model"

type_into "$main" ctrl+t
# One notch of the wheel over the window (the 3D view or the panel).
xdotool mousemove --window "$main" 600 400 click 4
type_into "$main" ctrl+s
wait_file "$dir/model/P51DF_001.3DZ" || fail "Ctrl+S wrote no P51DF_001.3DZ"
saved=$(window_titled "Wirevane - P51DF_001.3DZ") || true
[ -n "$saved" ] || fail "the caption does not show the saved file"

# Model > Exit, then Yes (the default) at "Do you wish to save ...". On a
# busy machine the menu can open after the key meant for it has gone, so the
# menu is tried a few times.
question=""
for attempt in 1 2 3; do
  # A menu left open by the last try is closed first.
  [ "$attempt" -eq 1 ] || xdotool key Escape
  type_into "$main" alt+m
  sleep 0.5
  xdotool key x
  question=$(window_titled "Wirevane" 10) || true
  [ -z "$question" ] || break
done
[ -n "$question" ] || fail "the exit question did not appear"
type_into "$question" Return

n=0
while kill -0 "$pid" 2>/dev/null; do
  n=$((n + 1))
  [ "$n" -le 300 ] || fail "the editor did not end after the exit question"
  sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the editor ended with status $status"

"$read_3dz" "$dir/model/P51DF_001.3DZ" main || fail "P51DF_001.3DZ does not read back"
# Yes at the exit saved every loaded part once more.
"$read_3dz" "$dir/model/P51DF_002.3DZ" main || fail "P51DF_002.3DZ does not read back"
"$read_3dz" "$dir/model/P51DA_001.3DZ" prop || fail "P51DA_001.3DZ does not read back"
"$read_3dz" "$dir/model/P51DB_001.3DZ" tanks || fail "P51DB_001.3DZ does not read back"
grep -q "^Recent1 $dir/model/P51DF_002.3DZ" "$cfg" || fail "the settings do not name the last saved file"
grep -q "^Recent2 $dir/model/P51DF_001.3DZ" "$cfg" || fail "the settings do not keep the first saved file"
echo "1 passed, 0 failed"
