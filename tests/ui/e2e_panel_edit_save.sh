#!/bin/sh
# The editor opened on the sample aircraft, driven with xdotool as a user
# edits a face: Yes to the set question, the Elements tab, a click on the
# aircraft in the middle of the 3D view (a pick), 77 typed as the face's first
# attribute with Enter, the up arrow of the first corner's node, the type list
# set to "6 - Transparent Poly", Save (Ctrl+S), then Model > Exit with Yes to
# the save question. The saved main files must hold exactly those edits.
#
# Usage: e2e_panel_edit_save.sh WIREVANE MAKE_SAMPLE PANEL_CHECK
# Exit status 77 (skipped) without xdotool or an X display.
set -eu
exe="$1"
make_sample="$2"
panel_check="$3"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/ui/xdotool_helpers.sh
. "$here/xdotool_helpers.sh"

begin_e2e

# Places in the window at its default size (952 x 791: a menu bar of 19 and
# a toolbar of 24 pixels above the panel), the Elements page in front.
elements_tab="12 260"
view_middle="668 420"
att1_box="114 627"
first_node_up="103 214"
type_list="143 104"

click_at() {
  # shellcheck disable=SC2086  # the place is two words
  xdotool mousemove --window "$1" $2 click 1
  sleep "${3:-0.5}"
}

"$make_sample" "$dir/model"
cfg=$(write_settings "$dir/config")
start_on_set "$exe" "$dir/model/P51DF.3DZ"
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 0.5

click_at "$main" "$elements_tab"
click_at "$main" "$view_middle" 1

click_at "$main" "$att1_box"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 77
xdotool key Return
sleep 0.5

click_at "$main" "$first_node_up"

# The list opens; its rows are chosen with the keys and taken with Return.
click_at "$main" "$type_list" 1
xdotool key Home Down Down Down Down Down Return
sleep 0.5

type_into "$main" ctrl+s
wait_file "$dir/model/P51DF_001.3DZ" || fail "Ctrl+S wrote no P51DF_001.3DZ"

exit_through_menu "$main" Return

mkdir -p "$dir/check"
"$panel_check" "$dir/model/P51DF_001.3DZ" "$dir/check" 77 || fail "P51DF_001.3DZ does not hold exactly the edits"
# Yes at the exit saved the edited set once more.
"$panel_check" "$dir/model/P51DF_002.3DZ" "$dir/check" 77 || fail "P51DF_002.3DZ does not hold exactly the edits"
grep -q "^Recent1 $dir/model/P51DF_002.3DZ" "$cfg" || fail "the settings do not name the last saved file"
echo "1 passed, 0 failed"
