#!/usr/bin/env bash
# Figures for the player's own costs, beside mpv on the same files: the processor while a song
# plays, resident memory and threads over a list of movies; and the picker with a playlist of
# 9000 entries; the gap between songs beside mpv's (without its gapless mode). Run inside
# tests/with-sound-server.sh.
# Usage: play_figures.sh BUILD_DIR cpu|movies|big|gaps [RUNS] [SECONDS]
# Prints one "name value" line per figure, each the median of RUNS runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: play_figures.sh BUILD_DIR cpu|movies [RUNS] [SECONDS]}" && pwd)
what=${2:?}
runs=${3:-3}
seconds=${4:-20}
tools=$build/tools/bench
out=$build/bench
csv=/dev/null
mkdir -p "$out"
# shellcheck source=tools/bench/lib.sh disable=SC2154
source "$here/lib.sh"

# Three 320 x 240 movies of 10 s, MPEG-4, MPEG-2 and WMV2, each with a tone. The muxers are
# those of the test fixtures (tools/fixtures/make-media-fixtures.sh), for the same reasons.
# shellcheck disable=SC2086  # $frames and $tone are pipeline fragments, split on purpose
make_codec_movies() {  # DIR
  local m=$1
  [ -f "$m/done" ] && return
  mkdir -p "$m"
  local frames="videotestsrc pattern=ball num-buffers=250"
  local tone="audiotestsrc wave=sine freq=440 volume=0.5 samplesperbuffer=1764 num-buffers=250"
  gst-launch-1.0 -q $frames ! video/x-raw,width=320,height=240,framerate=25/1 ! avenc_mpeg4 \
    ! avimux name=m ! filesink location="$m/mpeg4.avi" $tone ! audioconvert ! lamemp3enc ! m. \
    >/dev/null
  gst-launch-1.0 -q $frames ! video/x-raw,format=I420,width=320,height=240,framerate=25/1 \
    ! mpeg2enc format=3 ! mpegvideoparse ! avmux_vob name=m ! filesink location="$m/mpeg2.mpg" \
    $tone ! audioconvert ! avenc_mp2 ! mpegaudioparse ! m. >/dev/null
  gst-launch-1.0 -q $frames ! video/x-raw,width=320,height=240,framerate=25/1 ! avenc_wmv2 \
    ! asfmux name=m ! filesink location="$m/wmv2.wmv" \
    $tone timestamp-offset=3600000000000000 ! audioconvert ! avenc_wmav2 ! m. >/dev/null
  touch "$m/done"
}

threads_of() { awk '/^Threads/ { print $2 }' "/proc/$1/status"; }
kib_of() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

# While the movies play one after another: the peak resident size and the most threads seen,
# until the time is up or the process has ended (mpv does after the last movie).
watch_process() {  # PID SECONDS -> "peak_rss_mib most_threads"
  local end most=0 peak=0 n h
  end=$(awk -v t="$(now)" -v d="$2" 'BEGIN { printf "%.3f", t + d }')
  while awk -v t="$(now)" -v e="$end" 'BEGIN { exit !(t < e) }'; do
    [ -r "/proc/$1/status" ] || break
    n=$(threads_of "$1" 2>/dev/null || true) h=$(kib_of "$1" VmHWM 2>/dev/null || true)
    [ -n "$n" ] && [ "$n" -gt "$most" ] && most=$n
    [ -n "$h" ] && [ "$h" -gt "$peak" ] && peak=$h
    sleep 0.2
  done
  echo "$((peak / 1024)) $most"
}

case $what in
  cpu)
    make_media "$out/media"
    start_xvfb
    song=$out/media/song60.mp3
    ours() {
      app_dir player 1 1 "$song"
      start_app && enter_player && sleep 2 && cpu_percent "$app_pid" "$seconds"
      stop_app
    }
    mpv_cpu() {
      mpv --no-config --really-quiet --no-video --ao=pulse "$song" >/dev/null 2>&1 &
      local pid=$!
      sleep 2
      cpu_percent "$pid" "$seconds"
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    }
    echo "cpu_song_percent $(median_of "$runs" ours)"
    echo "cpu_song_mpv_percent $(median_of "$runs" mpv_cpu)"
    ;;
  movies)
    make_codec_movies "$out/codec-movies"
    start_xvfb
    list=("$out"/codec-movies/*.{avi,mpg,wmv})
    span=$((${#list[@]} * 10 + 4))
    ours() {
      app_dir player 1 1 "${list[@]}"
      start_app && enter_player && watch_process "$app_pid" "$span"
      stop_app
    }
    mpv_mem() {
      mpv --no-config --really-quiet --vo=x11 --ao=pulse "${list[@]}" >/dev/null 2>&1 &
      local pid=$!
      sleep 0.5
      watch_process "$pid" "$span"
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    }
    for i in $(seq "$runs"); do ours; done >"$work/ours"
    for i in $(seq "$runs"); do mpv_mem; done >"$work/mpv"
    echo "movies_peak_rss_mib $(awk '{ print $1 }' "$work/ours" | percentile 50)"
    echo "movies_most_threads $(awk '{ print $2 }' "$work/ours" | percentile 50)"
    echo "movies_mpv_peak_rss_mib $(awk '{ print $1 }' "$work/mpv" | percentile 50)"
    echo "movies_mpv_most_threads $(awk '{ print $2 }' "$work/mpv" | percentile 50)"
    ;;
  big)
    make_media "$out/media"
    make_big_playlists "$out/media"
    start_xvfb
    # The playlist is the picker's first line: the press on Play paints it highlighted with
    # its songs beside it; the select then sets the player up for it.
    big() {
      app_dir player 1 1
      cp "$out/media/all-present.pln" "$dir/Bench.pln"
      start_app
      local from; from=$(trace_lines)
      open_picker
      local picked; picked=$(trace_delta "$from" press "paint framePickPlaylist")
      from=$(trace_lines)
      xdotool key Return
      wait_trace "paint PicBut" 1 20
      echo "$picked $(trace_delta "$from" key "paint PicBut")"
      stop_app
    }
    for i in $(seq "$runs"); do big; done >"$work/big"
    echo "big_press_to_highlight_ms $(awk '{ print $1 }' "$work/big" | percentile 50)"
    echo "big_select_to_player_ms $(awk '{ print $2 }' "$work/big" | percentile 50)"
    ;;
  gaps)
    make_media "$out/media"
    start_xvfb
    tones=()
    for _ in $(seq 22); do tones+=("$out/media/tone1.wav"); done
    app_dir player 1 1 "${tones[@]}"
    start_app && gong_over && record_sink "$work/ours.raw" && enter_player
    sleep 30
    stop_recording; stop_app
    record_sink "$work/mpv.raw"
    mpv --no-config --really-quiet --no-video --ao=pulse --gapless-audio=no "${tones[@]}" \
      >/dev/null 2>&1 || true
    stop_recording
    for who in ours mpv; do
      echo "gap_${who}_p50_ms $("$tools/vellaro_sink_gaps" "$work/$who.raw" | head -n 20 | percentile 50)"
    done
    ;;
  *) fail "unknown figure: $what" ;;
esac
