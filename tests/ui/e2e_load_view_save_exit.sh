#!/bin/sh
# The editor opened on the sample aircraft from its command line, driven with
# xdotool: Yes to the set question, Top View (Ctrl+T), which must change what
# the 3D view shows, one notch of the wheel up over the view, which must zoom
# the top view out (more of the view shows the sky), Save (Ctrl+S), then
# Model > Exit with Yes to the save question. Afterwards the incremental
# copies must exist and read back as the sample's parts, and the settings file
# must name the last saved file.
#
# Usage: e2e_load_view_save_exit.sh WIREVANE MAKE_SAMPLE READ_3DZ
# Exit status 77 (skipped) without xdotool, ImageMagick or an X display.
set -eu
exe="$1"
make_sample="$2"
read_3dz="$3"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/ui/xdotool_helpers.sh
. "$here/xdotool_helpers.sh"

begin_e2e
need_imagemagick

"$make_sample" "$dir/model"
cfg=$(write_settings "$dir/config")
start_on_set "$exe" "$dir/model/P51DF.3DZ"

view=$(view_of "$main")
[ -n "$view" ] || fail "the main window has no 3D view"
# The settings' sky colour 178,229,255 as the view clears to it (divided by 256).
sky="rgb(177,228,254)"

# The render loop draws the same picture frame after frame while nothing
# happens, so any change below is the step's doing.
shot "$view" "$dir/perspective.png"
sleep 0.5
shot "$view" "$dir/still.png"
still=$(share_differing "$dir/perspective.png" "$dir/still.png")
[ "$still" = 0 ] || fail "the picture changes with nothing done ($still of the pixels)"

# A key can be lost on a busy machine before the window has the keyboard:
# each step is tried again until its effect shows, at most three times, and
# waits up to 5 s for it.
changed=""
for attempt in 1 2 3; do
  type_into "$main" ctrl+t
  for _ in $(seq 1 10); do
    shot "$view" "$dir/top.png"
    greater "$(share_differing "$dir/perspective.png" "$dir/top.png")" 0.05 && changed=yes && break
    sleep 0.5
  done
  [ -z "$changed" ] || break
done
[ -n "$changed" ] || fail "Ctrl+T did not change the 3D view"
sleep 0.5
shot "$view" "$dir/top.png"
top_sky=$(share_of_colour "$dir/top.png" "$sky")

# One notch up adds to the half-height of the fixed view's box: the model
# shows smaller, with more sky around it.
xdotool mousemove --window "$view" 300 300
zoomed=""
for attempt in 1 2 3; do
  xdotool click 4
  for _ in $(seq 1 10); do
    shot "$view" "$dir/zoomed.png"
    greater "$(share_of_colour "$dir/zoomed.png" "$sky")" "$top_sky" && zoomed=yes && break
    sleep 0.5
  done
  [ -z "$zoomed" ] || break
done
[ -n "$zoomed" ] || fail "the wheel did not zoom the top view out (sky $top_sky of the view before and after)"
echo "sky in the top view: $top_sky, after one notch: $(share_of_colour "$dir/zoomed.png" "$sky")"

type_into "$main" ctrl+s
wait_file "$dir/model/P51DF_001.3DZ" || fail "Ctrl+S wrote no P51DF_001.3DZ"
saved=$(window_titled "Wirevane - P51DF_001.3DZ") || true
[ -n "$saved" ] || fail "the caption does not show the saved file"

# Model > Exit, then Yes (the default) at "Do you wish to save ...".
exit_through_menu "$main" Return

"$read_3dz" "$dir/model/P51DF_001.3DZ" main || fail "P51DF_001.3DZ does not read back"
# Yes at the exit saved every loaded part once more.
"$read_3dz" "$dir/model/P51DF_002.3DZ" main || fail "P51DF_002.3DZ does not read back"
"$read_3dz" "$dir/model/P51DA_001.3DZ" prop || fail "P51DA_001.3DZ does not read back"
"$read_3dz" "$dir/model/P51DB_001.3DZ" tanks || fail "P51DB_001.3DZ does not read back"
grep -q "^Recent1 $dir/model/P51DF_002.3DZ" "$cfg" || fail "the settings do not name the last saved file"
grep -q "^Recent2 $dir/model/P51DF_001.3DZ" "$cfg" || fail "the settings do not keep the first saved file"
echo "1 passed, 0 failed"
