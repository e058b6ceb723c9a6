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

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/ui/xdotool_helpers.sh
. "$here/xdotool_helpers.sh"

begin_e2e

"$make_sample" "$dir/model"
cfg=$(write_settings "$dir/config")
start_on_set "$exe" "$dir/model/P51DF.3DZ"

type_into "$main" ctrl+t
# One notch of the wheel over the window (the 3D view or the panel).
xdotool mousemove --window "$main" 600 400 click 4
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
