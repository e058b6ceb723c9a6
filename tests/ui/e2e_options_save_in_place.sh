#!/bin/sh
# The editor opened on the sample aircraft, driven with xdotool through Tools >
# Options...: the line weight raised by two with the arrow keys, incremental
# saving switched off with the space bar, Apply with Enter. Ctrl+S must then
# replace the main part file in place (a new file under the same name, no
# incremental copy), and the settings file written at exit must hold the new
# weight and the switch.
#
# Usage: e2e_options_save_in_place.sh WIREVANE MAKE_SAMPLE READ_3DZ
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
main_file="$dir/model/P51DF.3DZ"

start_on_set "$exe" "$main_file"

options=$(open_from_menu "$main" alt+t o "Options")
[ -n "$options" ] || fail "Tools > Options... did not open the options window"

# Apply has the keyboard: past Cancel to the weight, two steps up, on to the
# check box, off, then Enter presses Apply.
type_into "$options" Tab Tab Right Right Tab space Return
n=0
while xdotool search --onlyvisible --name "^Options\$" >/dev/null 2>&1; do
  n=$((n + 1))
  [ "$n" -le 100 ] || fail "Apply did not close the options window"
  sleep 0.1
done

before=$(stat -c %i "$main_file")
type_into "$main" ctrl+s
n=0
while [ "$(stat -c %i "$main_file")" = "$before" ]; do
  n=$((n + 1))
  [ "$n" -le 300 ] || fail "Ctrl+S did not write $main_file in place"
  sleep 0.1
done
[ ! -e "$dir/model/P51DF_001.3DZ" ] || fail "Ctrl+S wrote an incremental copy"
"$read_3dz" "$main_file" main || fail "P51DF.3DZ does not read back"

# Model > Exit with Yes: every part is saved once more, in place.
exit_through_menu "$main" Return
for f in "$dir"/model/*_0*.3DZ; do
  [ ! -e "$f" ] || fail "an incremental copy was written: $f"
done
"$read_3dz" "$dir/model/P51DA.3DZ" prop || fail "P51DA.3DZ does not read back"
grep -q "^LineWeight 3" "$cfg" || fail "the settings do not hold the new line weight"
grep -q "^IncrementalSave False" "$cfg" || fail "the settings do not hold incremental saving off"
grep -q "^SkyColour 178,229,255" "$cfg" || fail "the settings changed the sky colour"
echo "1 passed, 0 failed"
