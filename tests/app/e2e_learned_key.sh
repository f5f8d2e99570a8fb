#!/usr/bin/env bash
# A switch box that sends F7 drives the real program under Xvfb once vellaro.conf makes F7
# switch 1: in the step-scanning picker Space no longer steps, F7 does, Enter still selects.
# Three playlists, each with a tone of its own (440, 660, 880 Hz): the sink tells which one the
# steps chose. Space stepping would choose the third, F7 not stepping the first.
# Usage: e2e_learned_key.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-key

app=$work/app
copy_app_dir "$app_src" "$app"
for tone in "A Low 440" "B Mid 660" "C High 880"; do
  read -r letter name hz <<<"$tone"
  sox -q -n -r 44100 -c 2 -b 16 "$work/$hz.wav" synth 30 sine "$hz" vol 0.5
  printf '%s\r\n' "$work/$hz.wav" >"$app/$letter $name.pln"
done
step_scanning_options 1 >"$app/aobj_options.cfg"
printf '[switches]\r\nSwitch1Keys=F7\r\n' >"$app/vellaro.conf"

start_xvfb
pactl set-sink-volume "$sink" 100%
start_vellaro "$app"
silent_sink || fail "the start-up gong did not end"
showing menu "${main_menu[@]}" || fail "no main menu"
click_main_button play
xdotool mousemove 1023 767
showing picker "${picker[@]}" || fail "the playlist picker did not open"

press space
press F7
press Return
read -r rms freq < <(sounding 20 440 660 880) || fail "no playlist sounded"
near "$freq" 660 || fail "the steps chose the playlist at $freq Hz, not the second one (660 Hz)"
echo "F7 stepped once, Space not at all: RMS $rms, $freq Hz"
