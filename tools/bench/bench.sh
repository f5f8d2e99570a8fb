#!/usr/bin/env bash
# The benchmark suite: the real program under Xvfb and the test sound server, driven with
# xdotool, timed through its VELLARO_TRACE lines, the sink's monitor and /proc.
# Usage: bench.sh BUILD_DIR full|quick   (run inside tests/with-sound-server.sh)
# Prints a table and writes it as CSV to BUILD_DIR/bench/results[-quick].csv; the timed scan's
# errors, the gaps between songs and the memory samples stay beside it.
# BENCH_ONLY="3 5" runs only those items (the numbers of the measures below; 7m the movies of 7).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench.sh BUILD_DIR full|quick}" && pwd)
mode=${2:-full}
only=${BENCH_ONLY:-1 2 3 4 5 6 7 7m 8 9 10}
tools=$build/tools/bench
out=$build/bench
mkdir -p "$out"
# shellcheck source=tools/bench/lib.sh disable=SC2154
source "$here/lib.sh"
trap 'end_vlc; end_work' EXIT

if [ "$mode" = quick ]; then
  runs=1 cpu_runs=1 cpu_window=1 presses=10 steps=4 scan_seconds="1" starts=3 cold_starts=1
  gaps=5 big_runs=1 loop=8 movie_seconds=3 wake_runs=1 wake_window=1 settle=1 pause_window=1
  csv=$out/results-quick.csv
else
  runs=5 cpu_runs=3 cpu_window=8 presses=200 steps=60 scan_seconds="1 3" starts=10 cold_starts=5
  gaps=20 big_runs=5 loop=200 movie_seconds=38 wake_runs=3 wake_window=5 settle=2 pause_window=10
  csv=$out/results.csv
fi
echo "item,measure,value,unit,reference,reference_value,ratio,target" >"$csv"

make_media "$out/media"
start_xvfb
pactl set-sink-volume "$sink" 100%
song=$out/media/song60.mp3 movie=$out/media/movie640.avi
movies=(mpeg4.avi mpeg2.mpg wmv2.wmv)  # made by make_media
have_vlc=0
setup_vlc && have_vlc=1
have_damage=0
if [ -x "$tools/vellaro_damage_keys" ]; then
  have_damage=1
else
  echo "bench: no vellaro_damage_keys (libxdamage-dev, libxtst-dev): no timing from the X server" >&2
fi

# 1. Processor use while playing, paused and idle, against mpv and VLC on the same files.
section_1() {
  measure_play() {  # FILE SECONDS -> percent of a core while the file plays in the player
    app_dir player 1 1 "$1"
    start_app && enter_player && sleep 2 && cpu_percent "$app_pid" "$2"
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
  measure_ref() {  # SECONDS START_COMMAND... -> percent of a core of that reference player
    local seconds=$1
    shift
    "$@"
    sleep 2
    if kill -0 "$app_pid" 2>/dev/null; then
      cpu_percent "$app_pid" "$seconds"
    else
      echo "bench: the reference '$*' ended early:" >&2; cat "$work/ref.log" >&2
    fi
    stop_app
  }
  cpu_rows() {  # WHAT FILE SECONDS MPV_ARGS VLC_PROGRAM VLC_ARGS TARGET_REFERENCE
    local what=$1 file=$2 seconds=$3 mpv_args=$4 vlc=$5 vlc_args=$6 goal=$7 ours ref
    ours=$(median_of "$cpu_runs" measure_play "$file" "$seconds")
    # shellcheck disable=SC2086
    ref=$(median_of "$cpu_runs" measure_ref "$seconds" mpv_ref $mpv_args "$file")
    row 1 "cpu playing $what" "$ours" "% core" "mpv $mpv_args" "$ref" "$(ratio "$ours" "$ref")" \
      "$([ "$goal" = mpv ] && echo "<= mpv")"
    [ $have_vlc = 1 ] || return 0
    # shellcheck disable=SC2086
    ref=$(median_of "$cpu_runs" measure_ref "$seconds" vlc_ref "$vlc" "$file" $vlc_args)
    row 1 "cpu playing $what" "$ours" "% core" "$vlc --intf dummy $vlc_args" "$ref" \
      "$(ratio "$ours" "$ref")" "$([ "$goal" = vlc ] && echo "<= vlc")"
  }
  cpu_rows "60 s MP3 song" "$song" "$cpu_window" --no-video cvlc "" mpv
  cpu_rows "640x480 Motion JPEG movie" "$movie" "$cpu_window" --vo=x11 vlc --vout=xcb_x11 vlc
  # The 12 s movies: measured from 2 s to at most 10 s.
  cpu_rows "320x240 MPEG-4 movie" "$out/media/mpeg4.avi" $((cpu_window < 8 ? cpu_window : 8)) \
    --vo=x11 vlc --vout=xcb_x11 vlc
  row 1 "cpu pause screen" "$(median_of "$cpu_runs" measure_pause)" "% core" "" "" "" "<= 1"
  row 1 "cpu picker idle" "$(median_of "$cpu_runs" measure_picker)" "% core" "" "" "" "<= 1"
}

# 2. Step scanning: key-down received to the highlighted twin painted, with the session log on
# (the default) and off, and with the settings file as shipped (spoken button names and speech
# on). With the switch filters on, a press counts only once held for the acceptance time: from
# then (the program's "accept" line) to the paint. Acceptance 0 counts at the key-down. Where
# the damage listener is built, it gives the presses and times each from outside, from the key
# sent to the X server's first damage outside the animation; the picker, whose highlight has no
# trace line, is timed from outside only.
section_2() {
  latency_rows() {  # LABEL [FILE]
    local file=${2:-$work/latency} p
    for p in 50 95 99; do
      row 2 "$1 p$p ($(wc -l <"$file") presses)" "$(percentile "$p" <"$file")" ms "display frame" \
        16.7 "" "p99 <= 16.7"
    done
  }
  press_keys() {  # KEY: $presses presses, 100 ms apart; from outside into $work/damage
    if [ $have_damage = 1 ]; then
      "$tools/vellaro_damage_keys" "$1" "$presses" 100 1000 >"$work/damage"
    else
      : >"$work/damage"
      xdotool key --delay 100 --repeat "$presses" "$1"
    fi
  }
  damage_rows() {  # LABEL
    [ -s "$work/damage" ] && latency_rows "$1 from outside (X damage)" "$work/damage"
    true
  }
  for settings in quiet-log-on quiet-log-off shipped; do
    case $settings in
      shipped) shipped_app_dir player "$song" ;;
      *) app_dir player 1 1 "$song" ;;
    esac
    [ $settings = quiet-log-off ] && printf '[log]\nEnabled=0\n' >>"$dir/vellaro.conf"
    # A second for the player's first paints, which the damage listener must not learn.
    start_app && enter_player && sleep 1
    from=$(trace_lines)
    press_keys space
    sleep 1
    stop_app
    [ $settings = quiet-log-on ] && ! grep -qs '"ev":"press"' "$dir"/logs/*.jsonl &&
      fail "the log wrote no press"
    key_to_twin_ms "$from" >"$work/latency"
    label="player key to highlight with speech off and the log ${settings#quiet-log-}"
    [ $settings = shipped ] && label="player key to highlight with the shipped settings (speech on)"
    latency_rows "$label"
    damage_rows "$label"
    if [ $settings = quiet-log-on ]; then
      accept_to_twin_ms "$from" >"$work/latency"
      latency_rows "accept 0 ms: accepted to highlight"
    fi
  done

  if [ $have_damage = 1 ]; then
    for settings in quiet shipped; do
      if [ $settings = shipped ]; then shipped_app_dir picker "$song"; else app_dir picker 1 1 "$song"; fi
      for n in 2 3 4 5; do cp "$dir/Bench.pln" "$dir/Bench $n.pln"; done
      start_app && open_picker && sleep 1
      press_keys space
      stop_app
      damage_rows "picker key to highlight with $([ $settings = shipped ] &&
        echo "the shipped settings (speech on)" || echo "speech off")"
    done
  fi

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

# 4. Start-up: process start to the main menu painted, against a minimal Qt window; warm (the
# caller's home, as after any earlier start) and first start in an empty home, where GStreamer
# builds its registry of plugins.
section_4() {
  startup_row() {  # LABEL N [empty]
    : >"$work/ours"; : >"$work/minimal"
    for _ in $(seq "$2"); do
      [ "${3:-}" = empty ] && empty_home
      start_app && startup_ms "paint FrameMainMenu" >>"$work/ours"; stop_app
      [ "${3:-}" = empty ] && empty_home
      start_minimal && startup_ms "paint minimal" >>"$work/minimal"; stop_app
      start_env=()
    done
    local ours ref
    ours=$(percentile 50 <"$work/ours") ref=$(percentile 50 <"$work/minimal")
    row 4 "$1" "$ours" ms "minimal Qt window" "$ref" "$(ratio "$ours" "$ref")" \
      "$([ "${3:-}" = empty ] && echo "<= 2x" || echo "< 500 and <= 3x")"
  }
  app_dir player 1 1 "$song"
  startup_row "start-up to main menu painted ($starts starts)" "$starts"
  startup_row "first start in an empty home to main menu painted ($cold_starts starts)" "$cold_starts" empty
}

# 5. The silence between songs at the sink, speech off, against mpv playing the same list
# without its gapless mode (each file opened after the last has ended) and with it. The
# recording starts after the start-up gong, which the first entry would otherwise cut short:
# that is no gap between songs. Then the same for the two LAME-encoded halves of one tone in
# turn, where every silence is the encoder's delay or padding left in.
section_5() {
  our_gaps() {  # OUT ENTRY...: the program's gaps, one a line; a change without one counts 0
    local found
    app_dir player 1 1 "${@:2}"
    start_app && gong_over && record_sink "$work/gaps.raw" && enter_player
    sleep $((gaps * 13 / 10 + 2))
    stop_recording; stop_app
    found=$("$tools/vellaro_sink_gaps" "$work/gaps.raw" | tee "$1-found.txt" | wc -l)
    { head -n "$gaps" "$1-found.txt"
      for _ in $(seq $((gaps - found))); do echo 0; done; } >"$1.txt"
  }
  mpv_gaps() {  # OUT GAPLESS ENTRY...
    record_sink "$work/gaps.raw"
    mpv_ref --no-video --gapless-audio="$2" "${@:3}"
    wait "$app_pid" || true
    app_pid=""
    stop_recording
    "$tools/vellaro_sink_gaps" "$work/gaps.raw" | head -n "$gaps" >"$1.txt"
  }
  entries=()
  for _ in $(seq $((gaps + 2))); do entries+=("$out/media/tone1.wav"); done
  our_gaps "$out/gaps" "${entries[@]}"
  for gapless in no weak; do mpv_gaps "$out/gaps-mpv-$gapless" $gapless "${entries[@]}"; done
  local ours ref n
  for p in 50 95 100; do
    ours=$(percentile "$p" <"$out/gaps.txt") ref=$(percentile "$p" <"$out/gaps-mpv-no.txt")
    row 5 "gap between songs p$p ($(wc -l <"$out/gaps.txt") gaps)" "$ours" ms \
      "mpv --gapless-audio=no ($(wc -l <"$out/gaps-mpv-no.txt") gaps)" "$ref" "$(ratio "$ours" "$ref")" \
      "$([ $p = 50 ] && echo "<= mpv non-gapless" || echo "< 100")"
  done
  n=$(wc -l <"$out/gaps-mpv-weak.txt")
  row 5 "silences between $((gaps + 2)) songs (speech off)" "$(wc -l <"$out/gaps-found.txt")" gaps \
    "mpv's gapless mode" "$n" "" "0"

  # Half a second each: twice the changes in the same time.
  entries=()
  for _ in $(seq $((gaps / 2 + 1))); do
    entries+=("$out/media/tone-half1.mp3" "$out/media/tone-half2.mp3")
  done
  our_gaps "$out/gaps-mp3" "${entries[@]}"
  mpv_gaps "$out/gaps-mp3-mpv-weak" weak "${entries[@]}"
  ours=$(percentile 100 <"$out/gaps-mp3.txt") ref=$(percentile 100 <"$out/gaps-mp3-mpv-weak.txt")
  [ "$ref" = nan ] && ref=0
  row 5 "worst gap between the LAME-encoded halves of one tone ($(wc -l <"$out/gaps-mp3.txt") changes)" \
    "$ours" ms "mpv's gapless mode ($(wc -l <"$out/gaps-mp3-mpv-weak.txt") silences)" \
    "$ref" "" "< 1"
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

# 7m. Memory and threads over the list of MPEG-4, MPEG-2 and WMV2 movies, against mpv playing
# the same list through X11: the largest resident size and thread count sampled, and the
# threads before the first movie.
section_7m() {
  local files=() f ours_rss ours_threads idle ref_rss ref_threads
  for f in "${movies[@]}"; do files+=("$out/media/$f"); done
  app_dir player 1 1 "${files[@]}"
  start_app && gong_over
  idle=$(threads_of "$app_pid")
  enter_player
  sample_memory_threads "$app_pid" "$movie_seconds" >"$out/movies-rss.txt"
  stop_app
  mpv_ref --vo=x11 "${files[@]}"
  sample_memory_threads "$app_pid" "$movie_seconds" >"$out/movies-rss-mpv.txt"
  stop_app
  ours_rss=$(awk '$2 > m { m = $2 } END { printf "%.0f", m / 1024 }' "$out/movies-rss.txt")
  ref_rss=$(awk '$2 > m { m = $2 } END { printf "%.0f", m / 1024 }' "$out/movies-rss-mpv.txt")
  ours_threads=$(awk '$3 > m { m = $3 } END { print m }' "$out/movies-rss.txt")
  ref_threads=$(awk '$3 > m { m = $3 } END { print m }' "$out/movies-rss-mpv.txt")
  row 7 "peak resident memory over MPEG-4 MPEG-2 WMV2 movies" "$ours_rss" MiB "mpv --vo=x11" \
    "$ref_rss" "$(ratio "$ours_rss" "$ref_rss")" "<= mpv"
  row 7 "most threads over the same movies ($idle at the menu; $(nproc) processors)" "$ours_threads" \
    threads "mpv --vo=x11" "$ref_threads" "$(ratio "$ours_threads" "$ref_threads")" "bounded"
}

# 9. Wake-ups per second of the whole process in each resting state and while a song plays,
# against mpv (and VLC) paused and playing the same MP3. One start walks the states: the main
# menu after the gong, the picker, the player playing, paused, playing again, the exit question.
# Each state's threads, busiest first, stay in build/bench/wakeups-STATE.txt.
section_9() {
  local states="menu picker playing paused exit" s
  for s in $states mpv-paused mpv-playing vlc-paused; do : >"$work/wake-$s"; done
  wake() {  # STATE [SECONDS] [SETTLE]: settle, then measure the running program
    sleep "${3:-$settle}"
    wakeups_per_second "$app_pid" "${2:-$wake_window}" "$out/wakeups-$1.txt" >>"$work/wake-$1"
  }
  for _ in $(seq "$wake_runs"); do
    app_dir player 1 1 "$song"
    start_app && gong_over && wake menu
    open_picker && wake picker
    xdotool key Return && wait_trace "paint PicBut" 1 20 && wake playing
    # Paused for longer than a moment: the program lets go of the sound server's stream.
    xdotool key Return && wake paused "$pause_window" 2
    xdotool key space && sleep 0.5
    # Six steps from Pause to Exit, then the question.
    xdotool key --delay 200 --repeat 6 space && xdotool key Return && wake exit "" 2
    stop_app
    mpv_ref --no-video --pause "$song" && wake mpv-paused; stop_app
    mpv_ref --no-video "$song" && wake mpv-playing; stop_app
    if [ $have_vlc = 1 ]; then
      vlc_ref cvlc "$song" --start-paused && wake vlc-paused "$pause_window" 2; stop_app
    fi
  done
  local mpv_paused ours ref
  mpv_paused=$(percentile 50 <"$work/wake-mpv-paused")
  for s in menu:"at the main menu" picker:"in the picker"; do
    ours=$(percentile 50 <"$work/wake-${s%%:*}")
    row 9 "wake-ups ${s#*:}" "$ours" "per s" "mpv --pause" "$mpv_paused" "$(ratio "$ours" "$mpv_paused")" \
      "<= 2 per s"
  done
  for s in paused:"paused for $pause_window s" exit:"at the exit question"; do
    ours=$(percentile 50 <"$work/wake-${s%%:*}")
    if [ $have_vlc = 1 ]; then
      ref=$(percentile 50 <"$work/wake-vlc-paused")
      row 9 "wake-ups ${s#*:}" "$ours" "per s" "cvlc --start-paused" "$ref" "" "0 per s"
    else
      row 9 "wake-ups ${s#*:}" "$ours" "per s" "mpv --pause" "$mpv_paused" "" "0 per s"
    fi
  done
  ours=$(percentile 50 <"$work/wake-playing")
  row 9 "wake-ups playing a song" "$ours" "per s" "mpv playing" \
    "$(percentile 50 <"$work/wake-mpv-playing")" \
    "$(ratio "$ours" "$(percentile 50 <"$work/wake-mpv-playing")")" ""
  true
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

# 10. H.264 movies with AAC sound with the settings file as shipped (full screen, scaled to fit)
# on a 1920 x 1080 screen under a window manager, against VLC's plain X11 output full screen and
# mpv: the processor and wake-ups while each plays, then memory and threads over six movies.
section_10() {
  make_h264_media "$out/media"
  local old_display=$DISPLAY old_xvfb=$xvfb_pid m=$out/media
  start_xvfb 1920x1080
  start_openbox
  full_screen_app() {  # ENTRY...: the program as shipped, in the player once the movie shows
    shipped_app_dir movie "$@"
    cp "$build/app/vellaro.conf" "$dir/vellaro.conf"
    # The entry's name is spoken before it plays.
    start_app && enter_player_full_screen && sleep 5
  }
  ours_movie() {  # FILE MEASURE...
    full_screen_app "$1" && "${@:2}"
    stop_app
  }
  vlc_movie() {  # FILE MEASURE...
    vlc_ref vlc "$1" --vout=xcb_x11 --fullscreen && sleep 2 && "${@:2}"
    stop_app
  }
  cpu() { cpu_percent "$app_pid" "$cpu_window"; }
  wakes() { wakeups_per_second "$app_pid" "$wake_window" "$out/wakeups-$1.txt"; }
  local p ours ref
  for p in 720 1080; do
    local file=$m/h264-${p}p-20s.mp4
    ours=$(median_of "$cpu_runs" ours_movie "$file" cpu)
    if [ $have_vlc = 1 ]; then
      ref=$(median_of "$cpu_runs" vlc_movie "$file" cpu)
      row 10 "cpu playing H.264 ${p}p AAC full screen" "$ours" "% core" "vlc --vout=xcb_x11" \
        "$ref" "$(ratio "$ours" "$ref")" "<= vlc"
      ours=$(median_of "$wake_runs" ours_movie "$file" wakes "movie-${p}p")
      ref=$(median_of "$wake_runs" vlc_movie "$file" wakes "vlc-movie-${p}p")
      row 10 "wake-ups playing H.264 ${p}p AAC full screen" "$ours" "per s" "vlc --vout=xcb_x11" \
        "$ref" "$(ratio "$ours" "$ref")" "<= vlc"
    fi
  done
  # Six movies of 6 s, one after the other (each name spoken first).
  local list=() f
  for f in h264-720p-6s h264-1080p-6s mpeg4-480p-6s h264-1080p-6s h264-720p-6s mpeg4-480p-6s; do
    list+=("$m/$f.mp4")
  done
  full_screen_app "${list[@]}"
  sample_memory_threads "$app_pid" 50 >"$out/six-movies.txt"
  stop_app
  mpv_ref --vo=x11 --fs "${list[@]}"
  sample_memory_threads "$app_pid" 36 >"$out/six-movies-mpv.txt"
  stop_app
  local peak='$2 > m { m = $2 } END { printf "%.0f", m / 1024 }' most='$3 > m { m = $3 } END { print m }'
  ours=$(awk "$peak" "$out/six-movies.txt") ref=$(awk "$peak" "$out/six-movies-mpv.txt")
  row 10 "peak resident memory over six H.264 and MPEG-4 movies" "$ours" MiB "mpv --vo=x11" "$ref" \
    "$(ratio "$ours" "$ref")" "<= mpv"
  ours=$(awk "$most" "$out/six-movies.txt")
  if [ $have_vlc = 1 ]; then
    # VLC plays the list through too; its threads are sampled the same way.
    local vlc_files=()
    for f in "${list[@]}"; do vlc_files+=("$(vlc_media "$f")"); done
    start_ref "${vlc_cmd[@]}" vlc --intf dummy --no-dbus --no-video-title-show --play-and-exit \
      --aout=pulse --vout=xcb_x11 --fullscreen "${vlc_files[@]}"
    sample_memory_threads "$app_pid" 36 >"$out/six-movies-vlc.txt"
    stop_app
    ref=$(awk "$most" "$out/six-movies-vlc.txt")
    row 10 "most threads over the same movies" "$ours" threads "vlc --vout=xcb_x11" "$ref" \
      "$(ratio "$ours" "$ref")" "<= vlc"
  fi
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wm_pid="" xvfb_pid=$old_xvfb DISPLAY=$old_display
}

for n in $only; do "section_$n"; done

echo
print_table "$csv"
echo "written to $csv"
