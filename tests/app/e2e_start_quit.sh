#!/usr/bin/env bash
# The real program under Xvfb with the test sound server: it opens its main menu, plays the gong
# into the sink, and Quit ends it with the volume it found at start-up.
# Usage: e2e_start_quit.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
work=$(mktemp -d /tmp/vellaro-e2e.XXXXXX)
xvfb_pid=""; parec_pid=""; app_pid=""
cleanup() {
  [ -n "${sink:-}" ] && pactl set-sink-volume "$sink" 100% 2>/dev/null || true
  for p in "$app_pid" "$parec_pid" "$xvfb_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_src" "$work/app"
sink=${VELLARO_TEST_SINK:-testsink}

Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

pactl set-sink-volume "$sink" 100%
before=$(pactl get-sink-volume "$sink" | head -n1)

parec -d "$sink.monitor" --latency-msec=20 --format=s16le --rate=44100 --channels=2 \
  "$work/monitor.raw" &
parec_pid=$!

"$work/app/vellaro" >"$work/app.log" 2>&1 &
app_pid=$!
xdotool search --sync --onlyvisible --name "Switch Accessible Vellaro" >/dev/null ||
  fail "no main window"
sleep 3   # the gong plays out

pactl set-sink-volume "$sink" 40%

# Quit: the fourth button of the main menu, which sits centred on the 1024 x 768 screen.
# Panel left (15360 - 9870) / 2 + button panel 480 + button 555 + half width 1177 twips.
x=$(( (2745 + 480 + 555 + 1177) / 15 ))
y=$(( (1867 + 840 + 2040 + 247) / 15 ))
xdotool mousemove "$x" "$y" click 1

for _ in $(seq 1 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app_pid" 2>/dev/null; then cat "$work/app.log" >&2; fail "Quit did not end the program"; fi
wait "$app_pid" && rc=0 || rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with $rc"

after=$(pactl get-sink-volume "$sink" | head -n1)
[ "$after" = "$before" ] || fail "volume not restored: was '$before', now '$after'"

kill -INT "$parec_pid"; wait "$parec_pid" || true; parec_pid=""
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/monitor.raw" -n stat 2>&1 |
  awk '/RMS +amplitude/ {print $3}')
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "no gong reached the sink (RMS $rms)"
echo "main menu shown, gong RMS $rms, volume restored ($after)"
