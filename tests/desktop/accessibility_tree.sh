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
# shellcheck source=tests/lib.sh
source "$here/../lib.sh"
make_work a11y

cp -r "$app_src" "$work/app"
start_xvfb
# Qt starts its bridge only when a screen reader is on; the test is the screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_vellaro "$work/app"
# Debian's python3-pyatspi is for the system's interpreter, not any other one on the PATH.
/usr/bin/python3 "$here/atspi_walk.py" || fail "the walker did not find every control"
