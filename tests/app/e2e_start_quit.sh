#!/usr/bin/env bash
# The real program under Xvfb with the test sound server: it opens its main menu, plays the gong
# into the sink, and Quit ends it with the volume it found at start-up.
# Usage: e2e_start_quit.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e
restore_volume_at_exit

cp -r "$app_src" "$work/app"
design_size_in_a_window "$work/app"
start_xvfb

pactl set-sink-volume "$sink" 100%
before=$(pactl get-sink-volume "$sink" | head -n1)

record_sink "$work/monitor.raw"
start_vellaro "$work/app"
sleep 3   # the gong plays out

pactl set-sink-volume "$sink" 40%
click_main_button quit
app_exits 5

after=$(pactl get-sink-volume "$sink" | head -n1)
[ "$after" = "$before" ] || fail "volume not restored: was '$before', now '$after'"

stop_recording
read -r rms _ < <(sink_stats "$work/monitor.raw")
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "no gong reached the sink (RMS $rms)"
echo "main menu shown, gong RMS $rms, volume restored ($after)"
