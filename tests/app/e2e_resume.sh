#!/usr/bin/env bash
# Resume in the real program under Xvfb with the test sound server: a playlist of a short tone
# and a long one (over 5 minutes, 660 Hz for its first 10 s, then 880 Hz) plays until the long
# one is in its 880 Hz part; a SIGTERM ends the program as a shut-down does. The next start
# plays the same playlist from the long entry, at the point left: 880 Hz, neither the short
# tone nor the long one's start.
# Usage: e2e_resume.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-resume

app=$work/app
copy_app_dir "$app_src" "$app"
media=$work/media
mkdir -p "$media"
sox -q -n -r 44100 -c 2 -b 16 "$media/short_tone.wav" synth 2 sine 440 vol 0.5
sox -q -n -r 8000 -c 1 -b 16 "$media/start.wav" synth 10 sine 660 vol 0.5
sox -q -n -r 8000 -c 1 -b 16 "$media/rest.wav" synth 320 sine 880 vol 0.5
sox -q "$media/start.wav" "$media/rest.wav" "$media/long_tone.wav"
printf '%s\r\n' "$media/short_tone.wav" "$media/long_tone.wav" >"$app/Resume Tones.pln"
step_scanning_options 1 >"$app/aobj_options.cfg"
printf '[player]\nResume=1\n' >"$app/vellaro.conf"

start_xvfb
pactl set-sink-volume "$sink" 100%

end_by_signal() {
  kill -s TERM "$app_pid"
  for _ in $(seq 1 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "SIGTERM did not end the program within 5 s"
  wait "$app_pid" || true
  app_pid=""
}

start_vellaro "$app"
silent_sink || fail "the start-up gong did not end"
showing menu "${main_menu[@]}" || fail "no main menu"
play_first_playlist
sounding 20 440 >/dev/null || fail "the short tone did not sound"
sounding 40 880 >/dev/null || fail "the long tone did not reach its second part"
sleep 1
end_by_signal
kept=$app/vellaro-resume.json
[ -f "$kept" ] || fail "no resume point was kept"
grep -q '"entry": "'"$media"'/long_tone.wav"' "$kept" || fail "the point is not the long entry: $(cat "$kept")"
seconds=$(sed -n 's/.*"seconds": \([0-9.]*\).*/\1/p' "$kept")
awk -v s="$seconds" 'BEGIN { exit !(s > 10 && s < 20) }' || fail "kept at $seconds s, not within its 880 Hz part's start"
echo "kept: the long entry at $seconds s"

start_vellaro "$app"
silent_sink || fail "the start-up gong did not end"
showing menu "${main_menu[@]}" || fail "no main menu"
play_first_playlist
read -r rms freq < <(sounding 20 440 660 880) || fail "nothing sounded in the second session"
near "$freq" 880 || fail "the second session began at $freq Hz, not at the point left (880 Hz)"
echo "second session: RMS $rms, $freq Hz"
end_by_signal
