#!/usr/bin/env bash
# The real program under Xvfb, with Qt's AT-SPI bridge on a private session bus: the walker
# finds every control of the main menu and the Settings screen by name and role, and every
# control of every other carer screen with a name; then, in further runs, the picker, and the
# player's buttons and the pause banner's picture.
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

copy_app_dir "$app_src" "$work/app"
# One playlist of a long tone, so the player stays up while the walker looks at it.
sox -q -n -r 44100 -c 2 -b 16 "$work/tone.wav" synth 30 sine 440 vol 0.3
printf '%s\r\n' "$work/tone.wav" >"$work/app/Tone.pln"
step_scanning_options 1 >"$work/app/aobj_options.cfg"
start_xvfb
# Qt starts its bridge only when a screen reader is on; the test is the screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
stop_vellaro() { kill "$app_pid"; wait "$app_pid" || true; app_pid=""; }

start_vellaro "$work/app"
# Debian's python3-pyatspi is for the system's interpreter, not any other one on the PATH.
/usr/bin/python3 "$here/atspi_walk.py" menus || fail "the walker did not find every control"
stop_vellaro

start_vellaro "$work/app"
/usr/bin/python3 "$here/atspi_walk.py" screens || fail "a carer screen has a control without a name"
stop_vellaro

start_vellaro "$work/app"
click_main_button play
/usr/bin/python3 "$here/atspi_walk.py" picker || fail "the picker has a control without a name"
stop_vellaro

start_vellaro "$work/app"
play_first_playlist
/usr/bin/python3 "$here/atspi_walk.py" player || fail "the walker did not find every player control"
stop_vellaro
