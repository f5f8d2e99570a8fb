#!/usr/bin/env bash
# The sound server stops while a song plays and comes back. The real program under Xvfb with a
# PulseAudio of this test's own (never the shared one): the server is killed mid-song, the
# program must still answer a switch, play again into the restarted server within the next
# entry, and Quit must end it at once.
# Usage: e2e_sound_server_restart.sh APP_DIR
set -euo pipefail
app_src=$1
work=$(mktemp -d /tmp/vellaro-restart.XXXXXX)
runtime=$work/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/state"
export PULSE_CONFIG_PATH="$runtime/config"
unset PULSE_SERVER
sink=restartsink
pulse_pid=""; xvfb_pid=""; app_pid=""
cleanup() {
  for p in "$app_pid" "$pulse_pid" "$xvfb_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  [ -n "$pulse_pid" ] && wait "$pulse_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- program output:" >&2
  cat "$work/app.log" >&2 || true
  exit 1
}

start_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
    --log-level=error \
    -L "module-native-protocol-unix auth-anonymous=1" \
    -L "module-null-sink sink_name=$sink" \
    -L "module-always-sink" 2>>"$work/pulse.log" &
  pulse_pid=$!
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.05
  done
  pactl info >/dev/null 2>&1 || { cat "$work/pulse.log" >&2; fail "the sound server did not start"; }
  pactl set-default-sink "$sink"
}
stop_server() {
  kill -KILL "$pulse_pid"
  wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=""
}

# listen SECONDS: "RMS FREQUENCY" of what the sink plays meanwhile.
listen() {
  local raw=$work/listen.raw
  timeout -s INT "$1" parec -d "$sink.monitor" --latency-msec=20 --format=s16le --rate=44100 \
    --channels=2 "$raw" || true
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$raw" -n remix - stat 2>&1 |
    awk '/RMS +amplitude/ {r = $3} /Rough +frequency/ {f = $3} END {print r + 0, f + 0}'
}
loud() { awk -v r="$1" 'BEGIN { exit !(r > 0.05) }'; }
near() { awk -v f="$1" -v h="$2" 'BEGIN { exit !(f > 0.95 * h && f < 1.05 * h) }'; }
# sounding TRIES HZ...: waits, in half-second listens, until one of those tones is loud.
sounding() {
  local tries=$1 rms freq hz
  shift
  for _ in $(seq 1 "$tries"); do
    read -r rms freq < <(listen 0.5)
    if loud "$rms"; then
      for hz in "$@"; do near "$freq" "$hz" && { echo "$rms $freq"; return 0; }; done
    fi
  done
  return 1
}
grab() {
  gst-launch-1.0 -q ximagesrc use-damage=false num-buffers=1 ! videoconvert \
    ! video/x-raw,format=RGB ! filesink location="$work/$1.rgb" >/dev/null
}
pixel() { od -An -tu1 -j $((($3 * 1024 + $2) * 3)) -N3 "$work/$1.rgb" | awk '{print $1, $2, $3}'; }
# showing NAME X Y "R G B" [yes|no]: grabs until that pixel has (or has not) that colour.
showing() {
  local want=${5:-yes}
  for _ in $(seq 1 40); do
    grab "$1"
    if [ "$(pixel "$1" "$2" "$3")" = "$4" ]; then [ "$want" = yes ] && return 0
    else [ "$want" = no ] && return 0; fi
    sleep 0.1
  done
  return 1
}
press() {
  xdotool key "$1"
  sleep 0.2
}

# --- One playlist: a long tone, then another, each with its own pitch.
app=$work/app
cp -r "$app_src" "$app"
rm -f "$app"/*.pln
sox -q -n -r 44100 -c 2 -b 16 "$work/first.wav" synth 20 sine 440 vol 0.5
sox -q -n -r 44100 -c 2 -b 16 "$work/second.wav" synth 30 sine 660 vol 0.5
printf '%s\r\n' "$work/first.wav" "$work/second.wav" >"$app/Long Tones.pln"
# Auditory scanning off, pictures, playlist order, speech off, step scanning (as the other
# end-to-end test has it), then the eighteen words.
{
  printf ' %s \r\n' 2 2 1 0 1 3 1 10 1 1 1 1 1 1
  printf '%s\r\n' Pause Skip Replay Previous "Change Playlist" "Raise Volume" "Lower Volume" \
    "Change Skin" Exit "Now Playing" Next "Now Playing the Song" "Now Playing the Movie" \
    "No, Don't Exit" "Yes, Exit" Playlist Play "Music CD"
} >"$app/aobj_options.cfg"

start_server
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

"$app/vellaro" >"$work/app.log" 2>&1 &
app_pid=$!
xdotool search --sync --onlyvisible --name "Switch Accessible Vellaro" >/dev/null ||
  fail "no main window"
menu_x=$(((2745 + 480) / 15 + 8)) menu_y=$(((1867 + 840) / 15 + 8))
showing menu "$menu_x" "$menu_y" "64 64 64" || fail "no main menu"
sleep 2  # the start-up gong
xdotool mousemove $(((2745 + 480 + 555 + 1177) / 15)) $(((1867 + 840 + 240 + 247) / 15)) click 1
xdotool mousemove 1023 767
showing picker $(((15360 - 8400) / 30 + 8)) $(((11520 - 6750) / 30 + 8)) "128 0 128" ||
  fail "the playlist picker did not open"
press Return
read -r rms freq < <(sounding 20 440) || fail "the first song did not sound"
echo "first song: RMS $rms, $freq Hz"

# --- The server goes away mid-song.
stop_server
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program ended when the sound server stopped"
xdotool search --onlyvisible --name "Switch Accessible Vellaro" >/dev/null ||
  fail "the window went away"
# Pause is highlighted: Return shows the teal pause banner, Space takes it away again.
banner_x=$(((1024 - 1002) / 2 + (1002 - 400) / 2 + 8)) banner_y=$(((768 - 640) / 2 + 8))
press Return
showing paused "$banner_x" "$banner_y" "0 192 192" || fail "no answer to a switch without a server"
press space
showing resumed "$banner_x" "$banner_y" "0 192 192" no || fail "the pause banner stayed"
echo "answers the switch without a server"

# --- The server comes back: sound reaches it by the next entry at the latest.
start_server
restarted=$(date +%s.%N)
read -r rms freq < <(sounding 80 440 660) || fail "no sound after the server came back"
echo "plays again after $(awk -v a="$restarted" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}') s: RMS $rms, $freq Hz"

# --- Exit (six steps from Pause), Yes, then Quit ends the program at once.
for _ in 1 2 3 4 5 6; do press space; done
press Return
sleep 0.5
press space
press Return
showing menu_again "$menu_x" "$menu_y" "64 64 64" || fail "the main menu did not come back"
xdotool mousemove $(((2745 + 480 + 555 + 1177) / 15)) $(((1867 + 840 + 2040 + 247) / 15)) click 1
for _ in $(seq 1 40); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "Quit did not end the program within two seconds"
wait "$app_pid" && rc=0 || rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
echo "quit"
