#!/usr/bin/env bash
# Wake-ups of the whole process in the states where nothing moves: the idle main menu, the
# picker, the pause screen and the exit question, with the settings as shipped (speech on).
# A wake-up is a context switch of any thread, voluntary or not, from /proc/PID/task/*/status.
# Usage: wakeups.sh BUILD_DIR [SECONDS] [RUNS]   (run inside tests/with-sound-server.sh)
# WAKEUP_STATES="menu exit" measures only those states.
# Prints, per state, the median wake-ups a second of the runs and the threads that woke most.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: wakeups.sh BUILD_DIR [SECONDS] [RUNS]}" && pwd)
window=${2:-10}
runs=${3:-3}
tools=$build/tools/bench
out=$build/bench
csv=$out/wakeups.csv
mkdir -p "$out"
# shellcheck source=tools/bench/lib.sh disable=SC2154
source "$here/lib.sh"

switches() {  # PID: "TID NAME SWITCHES" of every thread
  local t
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" '/^Name:/ { n = $2 } /ctxt_switches/ { s += $2 }
      END { print tid, n, s }' "$t/status" 2>/dev/null || true
  done
}
wakeups() {  # PID SECONDS: prints the rate of the process, then each thread's, on stderr
  local before after
  before=$(switches "$1")
  sleep "$2"
  after=$(switches "$1")
  awk -v s="$2" 'NR == FNR { b[$1] = $3; next } { d = $3 - b[$1]; t += d
      if (d > 0) printf "    %s %s %.1f/s\n", $1, $2, d / s > "/dev/stderr" }
    END { printf "%.1f\n", t / s }' <(echo "$before") <(echo "$after")
}

# The application directory as shipped, with one playlist of a long song.
shipped_dir() {
  dir=$work/shipped
  rm -rf "$dir"
  copy_app_dir "$build/app" "$dir"
  playlist "$out/media/song300.mp3" >"$dir/Bench.pln"
}
last_twin() { grep ' paint PicBut' "$trace" | tail -n 1 | awk '{ print $3 }'; }

state_menu() { start_app && gong_over && sleep 1; }
state_picker() { start_app && open_picker && sleep 3; }
state_paused() { start_app && enter_player && sleep 2 && xdotool key Return && sleep 2; }
state_exit() {  # the player's Exit button reached with the step switch, then chosen
  start_app && enter_player && sleep 2
  local i
  for i in $(seq 12); do
    last_twin | grep -q Quit && break
    xdotool key space
    sleep 1.5
  done
  last_twin | grep -q Quit || fail "no Exit button reached"
  xdotool key Return && sleep 3
}

make_media "$out/media"
start_xvfb
echo "state,wakeups_per_second" >"$csv"
for state in ${WAKEUP_STATES:-menu picker paused exit}; do
  : >"$work/rates"
  for _ in $(seq "$runs"); do
    shipped_dir
    "state_$state"
    echo "  $state:" >&2
    wakeups "$app_pid" "$window" >>"$work/rates"
    stop_app
  done
  rate=$(percentile 50 <"$work/rates")
  echo "$state,$rate" >>"$csv"
  printf '%-8s %6s wake-ups/s (median of %d runs of %d s)\n' "$state" "$rate" "$runs" "$window"
done
echo "written to $csv"
