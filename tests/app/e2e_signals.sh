#!/usr/bin/env bash
# The real program under Xvfb with the test sound server, ended by the signals of a shut-down or
# log-out (TERM), Ctrl-C (INT) and a closed terminal (HUP): each ends it as Quit does, with the
# volume found at start-up put back, and with the status of a death by that signal.
# Usage: e2e_signals.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-signals
restore_volume_at_exit

cp -r "$app_src" "$work/app"
design_size_in_a_window "$work/app"
start_xvfb

for case in "TERM 143" "INT 130" "HUP 129"; do  # the signal, the status a shell shows for it
  read -r sig status <<<"$case"
  pactl set-sink-volume "$sink" 80%
  before=$(pactl get-sink-volume "$sink" | head -n1)
  # As a desktop starts it: a script's background job inherits SIGINT ignored, and a signal
  # ignored at start stays ignored.
  env --default-signal=INT "$work/app/vellaro" >"$work/app.log" 2>&1 &
  app_pid=$!
  xdotool search --sync --onlyvisible --name "Switch Accessible Vellaro" >/dev/null ||
    fail "SIG$sig: no main window"

  pactl set-sink-volume "$sink" 25%
  kill -s "$sig" "$app_pid"
  for _ in $(seq 1 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "SIG$sig did not end the program within 5 s"
  wait "$app_pid" && rc=0 || rc=$?
  app_pid=""

  after=$(pactl get-sink-volume "$sink" | head -n1)
  [ "$after" = "$before" ] || fail "SIG$sig: volume not restored: was '$before', now '$after'"
  [ "$rc" -eq "$status" ] || fail "SIG$sig: the program ended with $rc, not $status"
  echo "SIG$sig: volume restored ($after), status $rc"
done
