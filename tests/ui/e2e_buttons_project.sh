#!/bin/sh
# The editor opened on the sample aircraft, driven with xdotool as a user
# edits the propeller: Yes to the set question, "A.3DZ" chosen in "Current
# 3DZ" and "Only Show This 3DZ?" checked (the 3D view then shows the
# propeller alone: far less of the view is aircraft, and all of it lies where
# the whole aircraft was drawn), the Elements tab, "Duplicate -> New Elem" and
# "Delete Entire Elem" on the face it shows, the Nodes tab, "Add New Node"
# twice and "Delete Unused Nodes" with Yes, Save (Ctrl+S); then notes typed on
# the Notepad, "Get Dimensions from Model" and "Create Project..." with a name
# without its extension on the 3-View page, more notes and Project > Save
# Project, and Model > Exit with No to the save question. The saved propeller
# and the project are checked by e2e_buttons_check.
#
# Usage: e2e_buttons_project.sh WIREVANE MAKE_SAMPLE BUTTONS_CHECK
# Exit status 77 (skipped) without xdotool, ImageMagick or an X display.
set -eu
exe="$1"
make_sample="$2"
buttons_check="$3"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/ui/xdotool_helpers.sh
. "$here/xdotool_helpers.sh"

need_imagemagick
begin_e2e

# Places in the window at its default size (952 x 791: a menu bar of 19 and
# a toolbar of 24 pixels above the panel); the tabs run down the panel's left.
info_tab="12 93"
elements_tab="12 260"
nodes_tab="12 346"
notepad_tab="12 544"
view_tab="12 642"
slot_list="104 224"
only_this="39 254"
new_elem="72 590"
delete_elem="224 590"
add_node="96 228"
delete_unused="96 290"
notepad="150 300"
from_model="112 226"
create_project="112 401"
# The settings' sky colour 178,229,255 as the view clears to it (divided by 256).
sky="rgb(177,228,254)"

# The share of the view's pixels that are not the sky.
aircraft_share() {
  shot "$view" "$1"
  awk -v s="$(share_of_colour "$1" "$sky")" 'BEGIN { print 1 - s }'
}

"$make_sample" "$dir/model"
cfg=$(write_settings "$dir/config")
start_on_set "$exe" "$dir/model/P51DF.3DZ"
view=$(view_of "$main")
[ -n "$view" ] || fail "the main window has no 3D view"
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 0.5

click_at "$main" "$info_tab"
whole=$(aircraft_share "$dir/whole.png")
click_at "$main" "$slot_list" 1
xdotool key Home Down Return
sleep 0.5
click_at "$main" "$only_this" 1
alone=$(aircraft_share "$dir/alone.png")
echo "aircraft in the view: $whole of it whole, $alone with the propeller alone"
greater "$alone" 0.002 || fail "nothing is drawn with the propeller alone"
greater "$(awk -v w="$whole" 'BEGIN { print w / 2 }')" "$alone" || fail "more than the propeller is drawn"
# Where the propeller alone is drawn, the whole aircraft was drawn too.
sky_u="abs(u.r*255-177)<0.5 && abs(u.g*255-228)<0.5 && abs(u.b*255-254)<0.5"
sky_v="abs(v.r*255-177)<0.5 && abs(v.g*255-228)<0.5 && abs(v.b*255-254)<0.5"
outside=$(convert "$dir/alone.png" "$dir/whole.png" -fx "(($sky_u) || !($sky_v)) ? 0 : 1" -format '%[fx:mean]' info:)
greater 0.002 "$outside" || fail "the propeller is drawn where the aircraft was not ($outside of the view)"

click_at "$main" "$elements_tab"
click_at "$main" "$new_elem"
click_at "$main" "$delete_elem"

click_at "$main" "$nodes_tab"
click_at "$main" "$add_node"
click_at "$main" "$add_node"
click_at "$main" "$delete_unused"
# "?" in the title would be a pattern of its own.
question=$(window_titled "Delete Nodes." 10) || true
[ -n "$question" ] || fail "Delete Unused Nodes asked nothing"
type_into "$question" Return
sleep 0.5

type_into "$main" ctrl+s
wait_file "$dir/model/P51DA_001.3DZ" || fail "Ctrl+S wrote no P51DA_001.3DZ"
[ ! -e "$dir/model/P51DF_001.3DZ" ] || fail "Ctrl+S saved the main file, not the edited propeller"

click_at "$main" "$notepad_tab"
click_at "$main" "$notepad"
xdotool type --delay 30 "first"
click_at "$main" "$view_tab"
click_at "$main" "$from_model"
click_at "$main" "$create_project" 1
dialog=$(window_titled "Create Project" 10) || true
[ -n "$dialog" ] || fail "Create Project showed no file dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 20 "$dir/model/plane"
xdotool key Return
wait_file "$dir/model/plane.3vw" || fail "Create Project wrote no plane.3vw"
grep -q "^Notes=first" "$dir/model/plane.3vw" || fail "the project does not hold the notes typed"

click_at "$main" "$notepad_tab"
click_at "$main" "$notepad"
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 30 " second"
type_into "$main" alt+p
sleep 0.5
xdotool key Down Return
n=0
until grep -q "^Notes=first second" "$dir/model/plane.3vw"; do
  n=$((n + 1))
  [ "$n" -le 100 ] || fail "Project > Save Project did not write the project again"
  sleep 0.1
done

exit_through_menu "$main" n

mkdir -p "$dir/check"
"$buttons_check" "$dir/model/P51DA_001.3DZ" "$dir/model/plane.3vw" "$dir/check" "first second" ||
  fail "the saved propeller or the project is not as edited"
[ ! -e "$dir/model/P51DA_002.3DZ" ] || fail "No at the exit question saved the set"
echo "1 passed, 0 failed"
