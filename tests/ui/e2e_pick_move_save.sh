#!/bin/sh
# The editor opened on the sample aircraft set, driven with xdotool as a user
# drives it: a click into the 3D view, F3 (Elements tab) and T (Top view)
# typed into it, a click on the top of the fuselage, the Element # and
# Piggyback # boxes read through the clipboard, the Move tool (M), a drag 10
# pixels down (the Top view moves the default axis X by -10 for that),
# Ctrl+S, then Model > Exit with Yes. The face picked must be the one a look
# from above sees first at that point, and the saved main file must hold the
# original's bytes with that face's nodes moved and nothing else changed.
#
# Usage: e2e_pick_move_save.sh WIREVANE MAKE_SAMPLE PICK_CHECK CLIPBOARD
# Exit status 77 (skipped) without xdotool, xwininfo or an X display.
set -eu
exe="$1"
make_sample="$2"
check="$3"
clipboard="$4"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/ui/xdotool_helpers.sh
. "$here/xdotool_helpers.sh"

if ! command -v xwininfo >/dev/null 2>&1; then
  echo "xwininfo is not installed: skipped"
  exit 77
fi
begin_e2e

# The plan point clicked: on the top of the fuselage ahead of the cockpit,
# seen from above.
at_x=60
at_y=0
# The drag, in pixels down the screen, and what it moves along X in the Top view.
drag=10

"$make_sample" "$dir/model"
cp "$dir/model/P51DF.3DZ" "$dir/original.3DZ"
write_settings "$dir/config" >/dev/null
start_on_set "$exe" "$dir/model/P51DF.3DZ"

# The 3D view is the main window's one child window: its absolute left, top,
# width and height.
view_geometry() {
  xwininfo -tree -id "$main" | awk '
    /^ +0x/ {
      size = ""; at = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^[0-9]+x[0-9]+[-+]/) size = $i
        if ($i ~ /^[-+][0-9]+[-+][0-9]+$/) at = $i
      }
      if (size != "" && at != "") {
        split(size, s, /[x+-]/); split(at, a, /[+]/)
        print a[2], a[3], s[1], s[2]
        exit
      }
    }'
}
window_left() { xwininfo -id "$main" | awk '/Absolute upper-left X/ { print $4 }'; }

geometry=$(view_geometry)
[ -n "$geometry" ] || fail "the 3D view's window was not found"
# shellcheck disable=SC2086
set -- $geometry
# A click on the sky in the view's corner gives it the keyboard; it selects
# nothing.
xdotool mousemove "$(($1 + 10))" "$(($2 + 10))" click 1
sleep 0.5
xdotool key F3
sleep 0.5
xdotool key t
sleep 1

# The Elements page is wider than the first page: the view has moved.
geometry=$(view_geometry)
# shellcheck disable=SC2086
set -- $geometry
vx=$1 vy=$2 vw=$3 vh=$4
# The Top view shows 250 units over the view's height, +X to the right and
# +Y up, the origin in the middle.
px=$(awk -v l="$vx" -v w="$vw" -v h="$vh" -v x="$at_x" 'BEGIN { printf "%d", l + w / 2 + x * h / 250 }')
py=$(awk -v t="$vy" -v h="$vh" -v y="$at_y" 'BEGIN { printf "%d", t + h / 2 - y * h / 250 }')
xdotool mousemove "$px" "$py" click 1
sleep 1

expected=$("$check" topface "$dir/original.3DZ" "$at_x" "$at_y") || fail "no face lies under the point clicked"
# shellcheck disable=SC2086
set -- $expected
element=$1 piggyback=$2

# The page's Element # and Piggyback # boxes, as the panel lays them out
# below the toolbar from the window's left edge.
left=$(window_left)
read_box() {
  xdotool mousemove "$((left + $1))" "$((vy + 29))" click 1
  sleep 0.3
  xdotool key ctrl+a ctrl+c
  sleep 0.5
  "$clipboard"
}
shown_element=$(read_box 126)
shown_piggyback=$(read_box 278)
[ "$shown_element" = "$element" ] || fail "Element # shows '$shown_element', the face under the click is in element $element"
[ "$shown_piggyback" = "$piggyback" ] || fail "Piggyback # shows '$shown_piggyback', expected $piggyback"

# Back in the view (the click picks the same face again), the Move tool, and
# the drag: the first step of a drag only takes its start.
xdotool mousemove "$px" "$py" click 1
sleep 0.5
xdotool key m
sleep 0.5
xdotool mousedown 1
sleep 0.3
xdotool mousemove "$px" "$((py + 1))"
sleep 0.5
xdotool mousemove "$px" "$((py + 1 + drag))"
sleep 0.5
xdotool mouseup 1
sleep 0.5

xdotool key ctrl+s
wait_file "$dir/model/P51DF_001.3DZ" || fail "Ctrl+S wrote no P51DF_001.3DZ"
exit_through_menu "$main" Return

"$check" moved "$dir/original.3DZ" "$dir/model/P51DF_001.3DZ" "$element" "$piggyback" 30000 "$((-drag))" ||
  fail "P51DF_001.3DZ is not the original with the picked face moved by -$drag along X"
echo "1 passed, 0 failed"
