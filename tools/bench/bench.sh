#!/usr/bin/env bash
# The benchmark suite: the real program under Xvfb and the test sound server, driven with
# xdotool, timed through its VELLARO_TRACE lines, the sink's monitor and /proc.
# Usage: bench.sh BUILD_DIR full|quick   (run inside tests/with-sound-server.sh)
# Prints a table and writes it as CSV to BUILD_DIR/bench/results[-quick].csv; the timed scan's
# errors, the gaps between songs and the memory samples stay beside it.
# BENCH_ONLY="3 5" runs only those items (the numbers of the measures below).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench.sh BUILD_DIR full|quick}" && pwd)
mode=${2:-full}
only=${BENCH_ONLY:-1 2 3 4 5 6 7 8}
tools=$build/tools/bench
out=$build/bench
mkdir -p "$out"
# shellcheck source=tools/bench/lib.sh disable=SC2154
source "$here/lib.sh"

if [ "$mode" = quick ]; then
  runs=1 cpu_window=2 presses=20 steps=4 scan_seconds="1" starts=3 gaps=5 big_runs=1 loop=8
  csv=$out/results-quick.csv
else
  runs=5 cpu_window=10 presses=200 steps=60 scan_seconds="1 3" starts=10 gaps=20 big_runs=5
  loop=200
  csv=$out/results.csv
fi
echo "item,measure,value,unit,reference,reference_value,ratio,target" >"$csv"

make_media "$out/media"
start_xvfb
pactl set-sink-volume "$sink" 100%
song=$out/media/song60.mp3 movie=$out/media/movie640.avi

# 1. Processor use while playing, paused and idle, against mpv on the same files.
section_1() {
  measure_play() {  # FILE -> percent of a core while the file plays in the player
    app_dir player 1 1 "$1"
    start_app && enter_player && sleep 2 && cpu_percent "$app_pid" "$cpu_window"
    stop_app
  }
  measure_pause() {
    app_dir player 1 1 "$song"
    start_app && enter_player && xdotool key Return && sleep 2 && cpu_percent "$app_pid" "$cpu_window"
    stop_app
  }
  measure_picker() {
    app_dir player 1 1 "$song"
    start_app && open_picker && sleep 2 && cpu_percent "$app_pid" "$cpu_window"
    stop_app
  }
  measure_mpv() {  # ARGS... -> percent of a core of mpv
    mpv --no-config --really-quiet --ao=pulse "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 2
    cpu_percent "$pid" "$cpu_window"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  }
  for what in song movie; do
    file=$song; vo=(--no-video)
    [ $what = movie ] && file=$movie vo=(--vo=x11)
    ours=$(median_of "$runs" measure_play "$file")
    ref=$(median_of "$runs" measure_mpv "${vo[@]}" "$file")
    row 1 "cpu playing $what" "$ours" "% core" "mpv ${vo[*]}" "$ref" "$(ratio "$ours" "$ref")" \
      "<= 2x mpv"
  done
  row 1 "cpu pause screen" "$(median_of "$runs" measure_pause)" "% core" "" "" "" "<= 1"
  row 1 "cpu picker idle" "$(median_of "$runs" measure_picker)" "% core" "" "" "" "<= 1"
}

# 2. Step scanning: key-down received to the highlighted twin painted, with the session log on
# (the default) and off. With the switch filters on, a press counts only once held for the
# acceptance time: from then (the program's "accept" line) to the paint. Acceptance 0 counts at
# the key-down.
section_2() {
  latency_rows() {  # LABEL
    for p in 50 95 99; do
      row 2 "$1 p$p ($(wc -l <"$work/latency") presses)" \
        "$(percentile "$p" <"$work/latency")" ms "display frame" 16.7 "" "p95 <= 16.7"
    done
  }
  for log in on off; do
    app_dir player 1 1 "$song"
    [ $log = off ] && printf '[log]\nEnabled=0\n' >>"$dir/vellaro.conf"
    start_app && enter_player
    from=$(trace_lines)
    xdotool key --delay 100 --repeat "$presses" space
    sleep 1
    stop_app
    [ $log = on ] && ! grep -qs '"ev":"press"' "$dir"/logs/*.jsonl && fail "the log wrote no press"
    key_to_twin_ms "$from" >"$work/latency"
    latency_rows "key to highlight with the log $log"
    if [ $log = on ]; then
      accept_to_twin_ms "$from" >"$work/latency"
      latency_rows "accept 0 ms: accepted to highlight"
    fi
  done

  app_dir player 1 1 "$song"
  printf '[switches]\r\nAcceptMs=100\r\n' >"$dir/vellaro.conf"
  start_app && open_picker && hold_key Return 0.15 && wait_trace "paint PicBut" 1 20
  from=$(trace_lines)
  for _ in $(seq "$presses"); do hold_key space 0.15; sleep 0.1; done
  sleep 1
  stop_app
  accept_to_twin_ms "$from" >"$work/latency"
  latency_rows "accept 100 ms: accepted to highlight"
}

# 3. Timed scanning: the interval between highlight steps. The scan timer starts again with each
# entry, so the entry outlasts the measure: every interval is then one of steady scanning.
section_3() {
  for s in $scan_seconds; do
    app_dir player 2 "$s" "$out/media/song300.mp3"
    start_app && enter_player
    from=$(trace_lines)
    sleep $(((steps + 1) * s + 1))
    stop_app
    errors=$out/scan-${s}s-errors.txt
    step_intervals "$from" | awk -v s="$s" '{ print ($1 - 1000 * s) }' >"$errors"
    n=$(wc -l <"$errors")
    row 3 "scan ${s}s mean error ($n steps)" "$(awk '{ t += $1 } END { printf "%.1f", t / NR }' \
      "$errors")" ms "" "" "" ""
    row 3 "scan ${s}s worst error" "$(awk '{ a = $1 < 0 ? -$1 : $1; if (a > m) m = a }
      END { printf "%.1f", m }' "$errors")" ms "" "" "" "< 20"
  done
}

# 4. Start-up: process start to the main menu painted, against a minimal Qt window.
section_4() {
  app_dir player 1 1 "$song"
  : >"$work/ours" ; : >"$work/minimal"
  for _ in $(seq "$starts"); do
    start_app && startup_ms "paint FramePlaylistName" >>"$work/ours"; stop_app
    start_minimal && startup_ms "paint minimal" >>"$work/minimal"; stop_app
  done
  ours=$(percentile 50 <"$work/ours") ref=$(percentile 50 <"$work/minimal")
  row 4 "start-up to main menu painted" "$ours" ms "minimal Qt window" "$ref" \
    "$(ratio "$ours" "$ref")" "< 500 and <= 3x"
}

# 5. The silence between songs at the sink, speech off. The recording starts after the start-up
# gong, which the first entry would otherwise cut short: that is no gap between songs.
section_5() {
  entries=()
  for _ in $(seq $((gaps + 2))); do entries+=("$out/media/tone1.wav"); done
  app_dir player 1 1 "${entries[@]}"
  start_app && gong_over && record_sink "$work/gaps.raw" && enter_player
  sleep $((gaps * 13 / 10 + 2))
  stop_recording; stop_app
  "$tools/vellaro_sink_gaps" "$work/gaps.raw" | head -n "$gaps" >"$out/gaps.txt"
  for p in 50 95 100; do
    row 5 "gap between songs p$p ($(wc -l <"$out/gaps.txt") gaps)" "$(percentile "$p" <"$out/gaps.txt")" \
      ms "" "" "" "< 100"
  done
}

# 6. Big playlists: 9000 entries loaded, 2000 playlists listed.
section_6() {
  make_big_playlists "$out/media"
  measure_load() {  # ENTRY_FILE -> ms from the picker's select to the player's first highlight
    app_dir player 1 1
    cp "$1" "$dir/Bench.pln"
    start_app && open_picker
    local from; from=$(trace_lines)
    xdotool key Return
    wait_trace "paint PicBut" 1 20
    stop_app
    trace_delta "$from" key "paint PicBut"
  }
  measure_list() {  # PLAYLIST_DIR BUTTON PANEL -> ms from the click to the panel painted
    app_dir player 1 1
    cp "$1"/*.pln "$dir/"
    start_app
    local from seen; from=$(trace_lines) seen=$(count_trace "paint $3")
    click_main_button "$2"
    wait_trace "paint $3" $((seen + 1)) 20
    stop_app
    trace_delta "$from" press "paint $3"
  }
  small=$(median_of "$big_runs" measure_load "$out/media/small.pln")
  for list in all-present half-missing; do
    ours=$(median_of "$big_runs" measure_load "$out/media/$list.pln")
    row 6 "LoadPlaylist 9000 $list (select to player)" "$ours" ms "12 entries" "$small" "" "< 100"
  done
  for what in picker:play:framePickPlaylist modify:modify:FrameModName; do
    IFS=: read -r name button panel <<<"$what"
    ours=$(median_of "$big_runs" measure_list "$out/media/many" "$button" "$panel")
    ref=$(median_of "$big_runs" measure_list "$out/media/three" "$button" "$panel")
    row 6 "$name list of 2000 playlists (click to painted)" "$ours" ms "3 playlists" "$ref" "" \
      "< 100"
  done
}

# 7. Memory over a loop of songs and movies.
section_7() {
  app_dir player 1 1 "$out/media/tone1.wav" "$out/media/movie1.avi"
  start_app && gong_over && record_sink "$work/loop.raw" && enter_player
  sample_memory "$app_pid" $((loop * 12 / 10)) >"$out/rss.txt"
  peak=$(awk '/VmHWM/ { print $2 }' "/proc/$app_pid/status")
  stop_recording; stop_app
  transitions=$("$tools/vellaro_sink_gaps" "$work/loop.raw" | wc -l)
  row 7 "peak resident memory ($transitions transitions)" "$((peak / 1024))" MiB "" "" "" ""
  local n=$((transitions < 40 ? transitions / 2 : 20))
  row 7 "growth first to last $n transitions" "$(memory_growth "$n" "$transitions" <"$out/rss.txt")" \
    MiB "" "" "" "no growth beyond noise"
}

# 8. The Session Report over a year of daily logs (366 days of a 45-minute timed-scanning
# session, made once with the log's own writer): the screen opened on the last week, and every
# day of the year read with its numbers made.
section_8() {
  local times=$work/report-year.txt
  for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen "$tools/vellaro_report_year" "$out/year" 2>/dev/null
  done >"$times"
  for what in open_week:"report opened on a week with a year of logs kept" \
    read_year:"a whole year of logs read and its numbers made"; do
    IFS=: read -r key measure <<<"$what"
    row 8 "$measure" "$(awk -v k="$key" '$1 == k { print $2 }' "$times" | percentile 50)" ms \
      "" "" "" "< 1000"
  done
}

for n in $only; do "section_$n"; done

echo
print_table "$csv"
echo "written to $csv"
