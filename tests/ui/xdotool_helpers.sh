# shellcheck shell=sh
# Shell helpers for driving the editor's real window with xdotool, sourced by
# the end-to-end test and the peak-memory script (POSIX sh).
#
# A script that sources this sets `dir` (its temporary folder) and `pid` (the
# editor's process, "" while none runs), installs `cleanup` on EXIT and
# defines `fail MESSAGE`, which reports and exits.
# shellcheck disable=SC2154  # dir and pid are the sourcing script's

# Exits with 77 (skipped) when xdotool is not installed.
need_xdotool() {
  if ! command -v xdotool >/dev/null 2>&1; then
    echo "xdotool is not installed: skipped"
    exit 77
  fi
}

# The start of an end-to-end script: exits with 77 (skipped) without xdotool
# or an X display; otherwise makes the temporary folder `dir`, sets `pid` to
# "", installs `cleanup` on EXIT and defines `fail`, which reports the failed
# run and exits.
begin_e2e() {
  need_xdotool
  if [ -z "${DISPLAY:-}" ]; then
    echo "no X display: skipped"
    exit 77
  fi
  dir=$(mktemp -d)
  pid=""
  trap cleanup EXIT
  # shellcheck disable=SC2317  # called by the sourcing script
  fail() {
    echo "FAILED: $*"
    echo "0 passed, 1 failed"
    exit 1
  }
}

# Ends an editor still running and removes the temporary folder.
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}

# Waits up to ${2:-30} s for a shown window whose whole title is $1; prints its id.
window_titled() {
  timeout "${2:-30}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Clicks the place $2 ("X Y") of the window $1, then waits ${3:-0.5} s.
click_at() {
  # shellcheck disable=SC2086  # the place is two words
  xdotool mousemove --window "$1" $2 click 1
  sleep "${3:-0.5}"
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

# Exits with 77 (skipped) when ImageMagick's import and convert are missing.
need_imagemagick() {
  if ! command -v import >/dev/null 2>&1 || ! command -v convert >/dev/null 2>&1; then
    echo "ImageMagick is not installed: skipped"
    exit 77
  fi
}

# The 3D view of the main window $1, its one child window; prints its id.
view_of() {
  xwininfo -children -id "$1" | awk '$1 ~ /^0x/ { print $1; exit }'
}

# Saves what window $1 shows into the picture file $2.
shot() {
  import -window "$1" "$2"
}

# The share of the pixels of the picture $1 that are in the colour $2
# ("rgb(R,G,B)"), 0 to 1.
share_of_colour() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean]' info:
}

# The share of the pixels that differ between the pictures $1 and $2, 0 to 1.
share_differing() {
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 -format '%[fx:mean]' info:
}

# True when the number $1 is greater than $2.
greater() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'
}

# Writes $1/wirevane/Wirevane.cfg with no recent files or projects, so that
# the start asks nothing before the set question; prints its path.
write_settings() {
  mkdir -p "$1/wirevane"
  {
    for key in Recent1 Recent2 Recent3 Recent4 Project1 Project2 Project3 Project4; do printf '%s NONE\r\n' "$key"; done
    printf 'LineWeight 1\r\nLineColour 255,255,255\r\nSkyColour 178,229,255\r\nIncrementalSave True\r\n'
  } >"$1/wirevane/Wirevane.cfg"
  echo "$1/wirevane/Wirevane.cfg"
}

# Chooses a menu item of the window $1, the menu by its access key $2
# (alt+m) and the item by its key $3, until a window whose whole title is $4
# shows; prints that window's id, nothing when none came. On a busy machine
# the menu can open after the key meant for it has gone, so the menu is tried
# a few times.
open_from_menu() {
  shown=""
  for attempt in 1 2 3; do
    # A menu left open by the last try is closed first.
    [ "$attempt" -eq 1 ] || xdotool key Escape
    type_into "$1" "$2"
    sleep 0.5
    xdotool key "$3"
    shown=$(window_titled "$4" 10) || true
    [ -z "$shown" ] || break
  done
  echo "$shown"
}

# Model > Exit in the main window $1, the key $2 at the exit question ("Do
# you wish to save ..."), then waits up to 30 s for the editor ($pid) to end
# with status 0. A step that fails calls the script's `fail`.
exit_through_menu() {
  question=$(open_from_menu "$1" alt+m x "Wirevane")
  [ -n "$question" ] || fail "the exit question did not appear"
  type_into "$question" "$2"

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
}

# Starts the editor $1 on the main file $2 of a part-file set, with its
# settings and data in $dir and its output in $dir/wirevane.log; answers Yes
# (the default) to "Load this model AND connected models?" and sets `main` to
# the main window, once its caption names the file. Sets `pid`.
start_on_set() {
  XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" "$1" "$2" >"$dir/wirevane.log" 2>&1 &
  pid=$!
  box=$(window_titled "Wirevane") || true
  [ -n "$box" ] || fail "the set question did not appear"
  # On a busy machine (the sanitizer build under load) the box can take the
  # focus after the key meant for it has gone; while it is still up, the key
  # is given again.
  main=""
  for attempt in 1 2 3; do
    type_into "$box" Return
    main=$(window_titled "Wirevane - $(basename "$2")" 20) || true
    [ -z "$main" ] || break
    xdotool search --onlyvisible --name "^Wirevane\$" >/dev/null 2>&1 || break
  done
  [ -n "$main" ] || main=$(window_titled "Wirevane - $(basename "$2")") || true
  [ -n "$main" ] || fail "the main window did not show the loaded model"
}
