#!/usr/bin/env bash
# Runs a command with an X server of its own: scripts/with-xvfb.sh COMMAND [ARGS...]
#
# The server is Xvfb with one 1280x1024 screen of 24 bits (WV_XVFB_SCREEN
# changes it). It runs with -noreset: a server that resets whenever its last
# client disconnects refuses a client that connects during the reset, and the
# tests, each a client of its own, connect and disconnect all the time. It
# picks a free display number itself and reports it (-displayfd), so that
# servers started at the same moment never share one. Clients get in with a
# cookie in a fresh authority file. The server ends with the command, whose
# exit status is the script's.
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "$0: Xvfb is not installed" >&2; exit 2; }

work=$(mktemp -d)
server=""
stop_server() {
  if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_server EXIT

export XAUTHORITY="$work/Xauthority"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every cookie of its file, whatever display the entry names;
# the clients' entry follows once the number is known.
touch "$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$XAUTHORITY" -screen 0 "${WV_XVFB_SCREEN:-1280x1024x24}" \
  3>"$work/display" 2>"$work/xvfb.log" &
server=$!

# The number arrives once the server accepts clients.
for _ in $(seq 1 300); do
  [ "$(wc -l <"$work/display")" -ge 1 ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
number=$(head -n 1 "$work/display" 2>/dev/null || true)
if [ -z "$number" ]; then
  echo "$0: the X server did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$number"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
"$@" || status=$?
exit "$status"
