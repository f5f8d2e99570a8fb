#!/usr/bin/env bash
# The real program under Xvfb, with Qt's AT-SPI bridge on a private session bus: the walker
# finds every control of the main menu and the Settings screen by name and role.
# Usage: accessibility_tree.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
if [ "${1:-}" != --on-private-bus ]; then
  exec dbus-run-session -- "$0" --on-private-bus "$@"
fi
app_src=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/vellaro-a11y.XXXXXX)
xvfb_pid=""; app_pid=""
cleanup() {
  for p in "$app_pid" "$xvfb_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_src" "$work/app"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
# Qt starts its bridge only when a screen reader is on; the test is the screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$work/app/vellaro" >"$work/app.log" 2>&1 &
app_pid=$!
# Debian's python3-pyatspi is for the system's interpreter, not any other one on the PATH.
/usr/bin/python3 "$here/atspi_walk.py" ||
  { cat "$work/app.log" >&2; exit 1; }
