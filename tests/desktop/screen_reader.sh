#!/usr/bin/env bash
# Orca, the real screen reader, over the real program under Xvfb and a window manager, on a
# private session bus with its accessibility bus. Orca's debug log holds every phrase it would
# speak: each key press below waits, with a deadline, for the phrases a blind carer must hear,
# over the main menu, the Settings screen, a message box, the editor and the picker. In the
# player, each step of the highlight must reach Orca as an AT-SPI focus change, and be said.
# The phrases of the whole walk are printed at the end.
# Usage: screen_reader.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
if [ "${1:-}" != --on-private-bus ]; then
  exec dbus-run-session -- "$0" --on-private-bus "$@"
fi
app_src=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib.sh
source "$here/../lib.sh"
make_work orca
orca_pid=""
trap 'for p in "$orca_pid"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done; end_work' EXIT

copy_app_dir "$app_src" "$work/app"
sox -q -n -r 44100 -c 2 -b 16 "$work/tone.wav" synth 30 sine 440 vol 0.3
printf '%s\r\n' "$work/tone.wav" >"$work/app/Tone.pln"
printf '%s\r\n' "$work/tone.wav" >"$work/app/Birds.pln"
step_scanning_options 1 >"$work/app/aobj_options.cfg"
start_xvfb
# Orca speaks in the window that the window manager made active; with none it hears nothing.
start_openbox

# Orca with preferences of its own, and no speech server: Speech Dispatcher will not start for a
# socket not its own, so nothing speaks or stays running, and Orca still logs each phrase.
spoken="$work/orca.log"
start_orca() {
  mkdir -p "$work/orca-prefs"
  # Orca loads this from its preferences; its debug log is otherwise written in 8 KiB blocks.
  printf '%s\n' 'import orca.debug' \
    'if orca.debug.debugFile: orca.debug.debugFile.reconfigure(line_buffering=True)' \
    >"$work/orca-prefs/orca-customizations.py"
  SPEECHD_ADDRESS="unix_socket:$work/no-speech-server" \
    orca --replace -u "$work/orca-prefs" --debug-file "$spoken" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  for _ in $(seq 1 200); do
    grep -q "ORCA: Starting ATSPI registry" "$spoken" 2>/dev/null && return 0
    sleep 0.05
  done
  cat "$work/orca.out" >&2
  fail "Orca did not start"
}
# The phrases Orca has spoken since the last mark, one a line.
mark=0
# A phrase is logged as SPEECH OUTPUT: 'PHRASE', then its voice; the pause after it, as a
# final full stop, is left out.
said_since_mark() {
  tail -c +"$((mark + 1))" "$spoken" |
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'\( voice=[^{]*\)\?\({.*\|None\)$/\1/p" | sed 's/\.$//'
}
set_mark() { mark=$(stat -c %s "$spoken"); }
# PHRASE...: waits up to 10 s for each phrase, in any order, among what Orca said since the mark.
expect_spoken() { within 100 "$@" || fail_unsaid; }
within() {  # TENTHS PHRASE...: true once each phrase was said, within that many tenths of a second
  local tries=$1 phrase
  missing=""
  shift
  for _ in $(seq 1 "$tries"); do
    missing=""
    for phrase in "$@"; do
      said_since_mark | grep -qxF -- "$phrase" || missing=$phrase
    done
    [ -z "$missing" ] && return 0
    sleep 0.1
  done
  return 1
}
fail_unsaid() {
  echo "--- Orca said:" >&2
  said_since_mark >&2
  fail "Orca did not say '$missing'"
}
# KEY PHRASE...: presses the key and expects the phrases.
key_says() {
  local key=$1
  shift
  set_mark
  xdotool key "$key"
  expect_spoken "$@"
}

# KEY PHRASE...: presses the key that opens a screen; the screen's title and first control are
# said. Where the focus stays behind on the screen that opened it, a Tab brings it in.
key_opens() {
  local key=$1
  shift
  set_mark
  xdotool key "$key"
  within 30 "$@" && return 0
  xdotool key Tab
  expect_spoken "$@"
}
# ROLE NAME: presses the control through AT-SPI, as a screen reader's user may.
press_by_name() { /usr/bin/python3 "$here/atspi_walk.py" press "$@" || fail "no $2 to press"; }
# ROLE NAME: waits up to 10 s until the focus reaches that control, as Orca hears of it over
# AT-SPI (since the mark), whatever it says of it.
focus_reaches() {
  local event="EVENT MANAGER: object:state-changed:focused for [$1 | $2]"
  for _ in $(seq 1 100); do
    tail -c +"$((mark + 1))" "$spoken" | grep -qF "$event" && return 0
    sleep 0.1
  done
  fail "the focus did not reach the $1 $2"
}

start_orca
# Qt starts its bridge when the desktop says a screen reader runs; Orca says so as it starts.
start_vellaro "$work/app"
set_mark
expect_spoken "Main Menu panel" "Play push button"
key_says Tab "Settings push button"
key_says shift+Tab "Play push button"
key_says Tab "Settings push button"

# A carer screen.
key_opens space "Settings panel" "Save & Exit push button"
key_says Tab "Exit Without Saving push button"
key_says Tab "Choose a Skin panel" "Skin 1"
# A line that tells the carer something is announced as it changes.
set_mark
press_by_name "push button" "Switch Settings..."
# Its lines are said as it opens.
expect_spoken "notification Press the switch a few times as the user does: a suggested acceptance time follows"
set_mark
press_by_name "push button" "Learn a key or button"
expect_spoken "notification Press switch 1 now: the key or button its switch box sends is learned"
press_by_name "push button" "Cancel"
set_mark
press_by_name "push button" "Exit Without Saving"
focus_reaches "push button" "Settings"

# A message box, from the panel of a new playlist with no name.
set_mark
press_by_name "push button" "Create A New Playlist"
focus_reaches text "Enter a name for your Playlist and then click \"Continue\""
key_says Tab "Continue push button"
key_says space "A playlist name is required" "OK push button"
key_says Return "Continue push button"

# The editor.
key_says shift+Tab "Enter a name for your Playlist and then click \"Continue\" text"
xdotool type Walk
key_says Tab "Continue push button"
key_opens space "Playlist Editor panel" "Songs in the playlist"
key_says Tab "Move Song Up push button"
press_by_name "push button" "Cancel"

# The picker: its highlight moves with each tab of the switch.
set_mark
press_by_name "push button" "Play"
expect_spoken "Choose a Playlist panel" "Playlists"
key_says space "Tone"

# The player: each step of the highlight is a focus change over AT-SPI, and Orca says it.
set_mark
xdotool key Return
expect_spoken "Pause push button"
for button in Skip Replay Previous "Change Playlist" "Change Skin" Exit; do
  key_says space "$button push button"
  grep -qF "EVENT MANAGER: object:state-changed:focused for [push button | $button]" "$spoken" ||
    fail "no AT-SPI focus change to $button"
done
# The exit question's choices, and back to the highlighted Exit.
key_says Return "No push button"
key_says space "Yes push button"
key_says space "No push button"
key_says Return "Exit push button"
# The pause screen's resume picture, and back to the highlighted Pause.
key_says space "Pause push button"
key_says Return "Play push button"
key_says Return "Pause push button"

echo "--- Orca said, from the start:"
mark=0
said_since_mark
