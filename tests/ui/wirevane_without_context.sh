#!/bin/sh
# The program started where no rendering context can be made: it ends at once,
# shows no message, and still writes its settings file.
set -eu
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config/wirevane"
printf 'LineWeight 3\r\n' > "$dir/config/wirevane/Wirevane.cfg"
# A message box would wait for an answer and run into the timeout.
XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" QT_XCB_GL_INTEGRATION=none \
  timeout 60 "$exe" "$dir/never-opened.3dz"
cfg="$dir/config/wirevane/Wirevane.cfg"
test "$(wc -l < "$cfg")" -eq 12
grep -q '^LineWeight 3' "$cfg"
# No context, so the model named on the command line was never opened.
grep -q '^Recent1 NONE' "$cfg"
echo "1 passed, 0 failed"
