#!/usr/bin/env bash
# The sound server stops while a song plays and comes back. The real program under Xvfb with a
# PulseAudio of this test's own (never the shared one): the server is killed mid-song, the
# program must still answer a switch, play the song that was cut off again, from its start,
# into the restarted server, then the next entry with sound too, and Quit must end it at once.
# Usage: e2e_sound_server_restart.sh APP_DIR
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work restart
use_runtime_dir "$work/runtime"
sink=restartsink

stop_server() {
  kill -KILL "$pulse_pid"
  wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=""
}

# --- One playlist: a long tone, then another, each with its own pitch.
app=$work/app
copy_app_dir "$app_src" "$app"
sox -q -n -r 44100 -c 2 -b 16 "$work/first.wav" synth 20 sine 440 vol 0.5
sox -q -n -r 44100 -c 2 -b 16 "$work/second.wav" synth 30 sine 660 vol 0.5
printf '%s\r\n' "$work/first.wav" "$work/second.wav" >"$app/Long Tones.pln"
# Step scanning, as the other end-to-end test has it.
step_scanning_options 1 >"$app/aobj_options.cfg"

start_sound_server
start_xvfb
start_vellaro "$app"
showing menu "${main_menu[@]}" || fail "no main menu"
sleep 2  # the start-up gong
play_first_playlist
read -r rms freq < <(sounding 20 440) || fail "the first song did not sound"
echo "first song: RMS $rms, $freq Hz"

# --- The server goes away mid-song.
stop_server
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program ended when the sound server stopped"
xdotool search --onlyvisible --name "Switch Accessible Vellaro" >/dev/null ||
  fail "the window went away"
# Pause is highlighted: Return shows the teal pause banner, Space takes it away again.
press Return
showing paused "${pause_banner[@]}" || fail "no answer to a switch without a server"
press space
gone resumed "${pause_banner[@]}" || fail "the pause banner stayed"
echo "answers the switch without a server"

# --- The server comes back: the song that was cut off plays again, and then the next one.
since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}'; }
start_sound_server
restarted=$(date +%s.%N)
read -r rms freq < <(sounding 10 440) || fail "the cut-off song did not play again"
echo "the cut-off song plays again after $(since "$restarted") s: RMS $rms, $freq Hz"
read -r rms freq < <(sounding 50 660) || fail "the next song did not sound"
echo "the next song sounds $(since "$restarted") s after the restart: RMS $rms, $freq Hz"

# --- Exit (six steps from Pause), Yes, then Quit ends the program at once.
for _ in 1 2 3 4 5 6; do press space; done
press Return
sleep 0.5
press space
press Return
showing menu_again "${main_menu[@]}" || fail "the main menu did not come back"
click_main_button quit
app_exits 2
echo "quit"
