#!/usr/bin/env bash
# The real program with no display to open says so plainly and ends with status 1, instead of
# Qt's abort and its advice to reinstall; a platform named for it still starts it.
# Usage: e2e_no_display.sh APP_DIR SCREEN_FILE   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
screen_file=$2
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-no-display
cp -r "$app_src" "$work/app"
design_size_in_a_window "$work/app"

# A display number with no X server behind it.
free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# The environment, and the words the message must hold.
cases=(
  "|no display found"
  "DISPLAY=:$free|could not be opened (DISPLAY=:$free)"
  "WAYLAND_DISPLAY=vellaro-none-$free|could not be opened (WAYLAND_DISPLAY=vellaro-none-$free"
  "QT_QPA_PLATFORM=xcb|could not be opened (QT_QPA_PLATFORM=xcb)"
)
for case in "${cases[@]}"; do
  IFS='|' read -r setting words <<<"$case"
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${setting:+"$setting"} "$work/app/vellaro" \
    >"$work/app.log" 2>&1 </dev/null || rc=$?
  [ "$rc" -eq 1 ] || fail "${setting:-nothing set}: ended with $rc, not 1"
  grep -F "vellaro: " "$work/app.log" | grep -qF "$words" ||
    fail "${setting:-nothing set}: no plain message holding '$words'"
  grep -qi "reinstall" "$work/app.log" && fail "${setting:-nothing set}: Qt's advice to reinstall"
  echo "${setting:-nothing set}: status 1, $(grep -F 'vellaro: ' "$work/app.log")"
done

# A platform named explicitly needs no display: the program runs until it is told to end.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="offscreen:configfile=$screen_file" \
  "$work/app/vellaro" >"$work/app.log" 2>&1 </dev/null &
app_pid=$!
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the offscreen program did not keep running"
kill -s TERM "$app_pid"
wait "$app_pid" && rc=0 || rc=$?
app_pid=""
[ "$rc" -eq 143 ] || fail "offscreen: ended with $rc after SIGTERM"
echo "offscreen: ran, status $rc after SIGTERM"
