# shellcheck shell=bash disable=SC2154
# Functions of bench.sh: media, application directories, driving the program, statistics, on
# top of what the shell tests share (tests/lib.sh: Xvfb, the sink, the main menu's buttons).
# Expects $build, $tools, $csv; sets $work, $sink, $dir, $app_pid.
# shellcheck source=tests/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib.sh"
make_work bench
dir=""
fail() { echo "bench: $*" >&2; exit 1; }
now() { date +%s.%N; }

# --- Media, made once per build directory --------------------------------------------------

make_media() {  # DIR
  local m=$1
  [ -f "$m/done-4" ] && return
  mkdir -p "$m"
  local s
  for s in 60 300; do
    sox -q -n -r 44100 -c 2 -b 16 "$m/song$s.wav" synth "$s" sine 440 vol 0.5
    lame --quiet -b 128 "$m/song$s.wav" "$m/song$s.mp3" && rm "$m/song$s.wav"
  done
  sox -q -n -r 44100 -c 2 -b 16 "$m/tone1.wav" synth 1 sine 440 vol 0.5
  # The tone cut at half a second and each half encoded on its own: played in turn, the halves
  # are one unbroken tone (a second holds whole periods of it) once LAME's delay and padding
  # are trimmed.
  local half
  sox "$m/tone1.wav" "$m/half1.wav" trim 0 0.5
  sox "$m/tone1.wav" "$m/half2.wav" trim 0.5
  for half in half1 half2; do
    lame --quiet -b 128 "$m/$half.wav" "$m/tone-$half.mp3" && rm "$m/$half.wav"
  done
  movie() {  # FILE FRAMES: 640 x 480 at 25 fps, Motion JPEG with a tone
    gst-launch-1.0 -q videotestsrc pattern=ball num-buffers="$2" \
      ! video/x-raw,width=640,height=480,framerate=25/1 ! jpegenc ! avimux name=m \
      ! filesink location="$1" audiotestsrc wave=sine freq=440 volume=0.5 samplesperbuffer=1764 \
      num-buffers="$2" ! audioconvert ! audio/x-raw,format=S16LE,rate=44100,channels=2 ! m. \
      >/dev/null
  }
  movie "$m/movie640.avi" 1500
  movie "$m/movie1.avi" 25
  # The formats users have: 320 x 240, 12 s of moving colour bars with a tone, each in its
  # container with its own sound codec. libav's MPEG-2 encoder of GStreamer 1.22 refuses every
  # frame rate (it is handed the nanosecond time base), hence mjpegtools' encoder for that one.
  local v=(videotestsrc pattern=smpte horizontal-speed=4 num-buffers=300
    ! 'video/x-raw,width=320,height=240,framerate=25/1' ! videoconvert)
  local a=(audiotestsrc wave=sine freq=440 volume=0.5 samplesperbuffer=1764 num-buffers=300
    ! audioconvert ! 'audio/x-raw,rate=44100,channels=2')
  gst-launch-1.0 -q "${v[@]}" ! avenc_mpeg4 bitrate=800000 ! avimux name=m \
    ! filesink location="$m/mpeg4.avi" "${a[@]}" ! lamemp3enc ! m. >/dev/null
  gst-launch-1.0 -q "${v[@]}" ! mpeg2enc format=3 bitrate=1500 ! mpegvideoparse ! mpegpsmux name=m \
    ! filesink location="$m/mpeg2.mpg" "${a[@]}" ! avenc_mp2 ! mpegaudioparse ! m. >/dev/null
  gst-launch-1.0 -q "${v[@]}" ! avenc_wmv2 bitrate=800000 ! asfmux name=m \
    ! filesink location="$m/wmv2.wmv" "${a[@]}" ! avenc_wmav2 ! m. >/dev/null
  touch "$m/done-4"
}

# H.264 movies with AAC sound, as phones and cameras make them: 20 s at 720p and 1080p for the
# processor and wake-ups, 6 s ones for the memory list.
make_h264_media() {  # DIR
  local m=$1 size w h s
  [ -f "$m/h264-done" ] && return
  for s in 20 6; do
    for size in 1280x720 1920x1080; do
      w=${size%x*} h=${size#*x}
      gst-launch-1.0 -q videotestsrc pattern=smpte horizontal-speed=4 num-buffers=$((s * 30)) \
        ! "video/x-raw,format=I420,width=$w,height=$h,framerate=30/1" \
        ! x264enc speed-preset=veryfast bitrate=$((w * h / 350)) ! video/x-h264,profile=high \
        ! h264parse ! mp4mux name=m ! filesink location="$m/h264-${h}p-${s}s.mp4" \
        audiotestsrc wave=sine freq=440 volume=0.5 samplesperbuffer=1024 \
        num-buffers=$((s * 48000 / 1024 + 1)) ! audioconvert ! audio/x-raw,rate=48000,channels=2 \
        ! avenc_aac bitrate=128000 ! aacparse ! m. >/dev/null
    done
  done
  gst-launch-1.0 -q videotestsrc pattern=smpte horizontal-speed=4 num-buffers=150 \
    ! video/x-raw,width=640,height=480,framerate=25/1 ! videoconvert ! avenc_mpeg4 bitrate=1500000 \
    ! mp4mux name=m ! filesink location="$m/mpeg4-480p-6s.mp4" audiotestsrc wave=sine freq=440 \
    volume=0.5 samplesperbuffer=1024 num-buffers=$((6 * 48000 / 1024 + 1)) ! audioconvert \
    ! audio/x-raw,rate=48000,channels=2 ! avenc_aac bitrate=128000 ! aacparse ! m. >/dev/null
  touch "$m/h264-done"
}

playlist() {  # ENTRY... > playlist file, CR LF lines
  printf '%s\r\n' "$@"
}

make_big_playlists() {  # DIR: 9000 entries (all there, half missing), 2000 and 3 playlists
  local m=$1 i
  [ -f "$m/big-done" ] && return
  mkdir -p "$m/songs" "$m/many" "$m/three"
  for i in $(seq -w 1 9000); do ln -f "$m/tone1.wav" "$m/songs/song$i.wav"; done
  playlist "$m"/songs/song*.wav >"$m/all-present.pln"
  seq -w 1 9000 | awk -v d="$m/songs" '{ printf "%s/%s%s.wav\r\n", d, ($1 % 2 ? "song" : "gone"), $1 }' \
    >"$m/half-missing.pln"
  playlist $(seq -f "$m/songs/song%04g.wav" 1 12) >"$m/small.pln"
  for i in $(seq -w 1 2000); do cp "$m/small.pln" "$m/many/Playlist $i.pln"; done
  for i in 1 2 3; do cp "$m/small.pln" "$m/three/Playlist $i.pln"; done
  touch "$m/big-done"
}

# --- Application directories ---------------------------------------------------------------

# A fresh copy of build/app with one playlist "Bench" of the given entries, scan words and
# speech off, playlist order, and the given scan mode (1 step, 2 timed) and scan seconds.
app_dir() {  # NAME SCANTYPE SCANSECONDS [ENTRY...]
  local name=$1 scan=$2 seconds=$3
  shift 3
  shipped_app_dir "$name" "$@"
  awk -v scan="$scan" -v s="$seconds" 'BEGIN { v[1] = 2; v[3] = 1; v[4] = 0; v[5] = scan; v[6] = s }
    NR in v { printf " %d \r\n", v[NR]; next } { print }' "$build/app/aobj_options.cfg" \
    >"$dir/aobj_options.cfg"
}
# The same with the settings file as shipped: spoken button names and speech on, step scanning.
shipped_app_dir() {  # NAME [ENTRY...]
  dir=$work/$1
  shift
  rm -rf "$dir"
  copy_app_dir "$build/app" "$dir"
  [ $# -gt 0 ] && playlist "$@" >"$dir/Bench.pln"
  true
}

# --- The display and the program -----------------------------------------------------------

trace=""
start_env=()  # variables for the next start, as NAME=VALUE
start_traced() {  # PROGRAM PAINT_TO_WAIT_FOR
  trace=$work/trace.log
  : >"$trace"
  env "${start_env[@]}" VELLARO_TRACE="$trace" "$tools/vellaro_stamp_exec" "$1" >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_trace "$2" 1 20
}
start_app() { start_traced "$dir/vellaro" "paint FrameMainMenu"; }
start_minimal() { start_traced "$tools/vellaro_minimal_window" "paint minimal"; }
# A home folder never used: no settings of any library, no GStreamer registry to reuse.
empty_home() {
  local home=$work/home
  rm -rf "$home"
  mkdir -p "$home"
  start_env=(HOME="$home" XDG_CACHE_HOME="$home/.cache" XDG_CONFIG_HOME="$home/.config"
    XDG_DATA_HOME="$home/.local/share")
}
gong_over() { sleep "$(soxi -D "$dir/aobj_gong.wav")"; }  # played from the start
stop_app() {
  # Under errexit a failed kill (the process has ended by itself) would end the run.
  [ -n "$app_pid" ] && { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; }
  app_pid=""
  sleep 0.3
}

trace_lines() { wc -l <"$trace"; }
count_trace() { grep -c -- "$1" "$trace" || true; }
wait_trace() {  # PATTERN COUNT TIMEOUT_SECONDS: until that many trace lines match
  local end
  end=$(awk -v t="$(now)" -v d="$3" 'BEGIN { printf "%.3f", t + d }')
  until [ "$(count_trace "$1")" -ge "$2" ]; do
    awk -v t="$(now)" -v e="$end" 'BEGIN { exit !(t > e) }' && {
      cat "$work/app.log" "$trace" >&2; fail "timed out waiting for '$1' x$2"; }
    sleep 0.05
  done
}

hold_key() {  # KEY SECONDS: a press held that long, as a hand on a switch gives it
  xdotool keydown "$1" && sleep "$2" && xdotool keyup "$1"
}
open_picker() {
  local seen; seen=$(count_trace "paint framePickPlaylist")
  click_main_button play
  wait_trace "paint framePickPlaylist" $((seen + 1)) 20
}
# The same with the settings as shipped on a 1920 x 1080 screen: the main menu scaled to fit.
enter_player_full_screen() {
  local seen; seen=$(count_trace "paint framePickPlaylist")
  xdotool mousemove 663 261 click 1
  wait_trace "paint framePickPlaylist" $((seen + 1)) 20
  xdotool key Return
  wait_trace "paint PicBut" 1 20
}
enter_player() {  # the first playlist, "Bench", chosen with the select switch
  open_picker
  xdotool key Return
  wait_trace "paint PicBut" 1 20
}

# --- Measures ------------------------------------------------------------------------------

cpu_percent() {  # PID SECONDS: user + system time over wall time, percent of one core
  local hz t0 c0 t1 c1
  hz=$(getconf CLK_TCK)
  t0=$(now) c0=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  sleep "$2"
  t1=$(now) c1=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  awk -v a="$c0" -v b="$c1" -v s="$t0" -v e="$t1" -v hz="$hz" \
    'BEGIN { printf "%.2f\n", 100 * (b - a) / hz / (e - s) }'
}

# Milliseconds from each key-down after trace line FROM to the next highlighted twin painted.
# Presses that one paint answers together (the program was busy) each count to that paint.
key_to_twin_ms() {
  tail -n +$(($1 + 1)) "$trace" | awk '
    $2 == "key" { k[n++] = $1 }
    $2 == "paint" && $3 ~ /^PicBut/ { for (i = 0; i < n; i++) printf "%.3f\n", 1000 * ($1 - k[i]); n = 0 }'
}
# The same from each press that the switch filter took ("accept" lines) to the next twin painted.
accept_to_twin_ms() {
  tail -n +$(($1 + 1)) "$trace" | awk '
    $2 == "accept" { k[n++] = $1 }
    $2 == "paint" && $3 ~ /^PicBut/ { for (i = 0; i < n; i++) printf "%.3f\n", 1000 * ($1 - k[i]); n = 0 }'
}
# Milliseconds between the paints of successive different twins after trace line FROM.
step_intervals() {
  tail -n +$(($1 + 1)) "$trace" | awk '
    $2 == "paint" && $3 ~ /^PicBut/ && $3 != last { if (t) printf "%.3f\n", 1000 * ($1 - t)
      t = $1; last = $3 }' | tail -n +2
}
# Milliseconds from the first EVENT after trace line FROM to the first PAINT after it.
trace_delta() {
  tail -n +$(($1 + 1)) "$trace" | awk -v ev="$2" -v p="$3" '
    $2 == ev && !k { k = $1 } k && index($2 " " $3, p) == 1 { printf "%.1f\n", 1000 * ($1 - k); exit }'
}
startup_ms() {  # PAINT: milliseconds from the exec line to that paint
  awk -v p="$1" '$2 == "exec" { s = $1 } index($2 " " $3, p) == 1 && s {
    printf "%.1f\n", 1000 * ($1 - s); exit }' "$trace"
}
sample_memory() {  # PID SECONDS: "seconds resident_KiB" every half second
  local end
  end=$(awk -v t="$(now)" -v d="$2" 'BEGIN { printf "%.3f", t + d }')
  while awk -v t="$(now)" -v e="$end" 'BEGIN { exit !(t < e) }'; do
    echo "$(now) $(awk '/VmRSS/ { print $2 }' "/proc/$1/status")"
    sleep 0.5
  done
}
# The transitions come at an even pace, so the first N of T are the first N/T of the samples.
memory_growth() {  # N T, samples on stdin: mean over the last N transitions minus the first, MiB
  awk -v k="$1" -v t="$2" '{ r[NR] = $2 } END { n = t > 0 ? int(NR * k / t) : 0; if (n < 1) n = 1
    for (i = 1; i <= n; i++) { a += r[i]; b += r[NR - n + i] }
    printf "%.1f\n", (b - a) / n / 1024 }'
}

# Processor wake-ups: the voluntary and involuntary context switches of every thread of the
# process, per second. Each thread's share, busiest first, goes to DETAIL, for the profile.
thread_switches() {  # PID: "tid switches name" per thread
  local t
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" -v name="$(cat "$t/comm" 2>/dev/null)" \
      '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { if (NR) print tid, n, name }' \
      "$t/status" 2>/dev/null || true
  done
}
wakeups_per_second() {  # PID SECONDS DETAIL
  local t0 t1
  thread_switches "$1" >"$work/switches0"
  t0=$(now)
  sleep "$2"
  thread_switches "$1" >"$work/switches1"
  t1=$(now)
  awk -v d="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" -v detail="$3" '
    NR == FNR { n0[$1] = $2; next }
    { n = $2 - n0[$1]; total += n; name = $3; for (i = 4; i <= NF; i++) name = name " " $i
      printf "%8.1f/s %s\n", n / d, name | "sort -rn > " detail }
    END { printf "%.1f\n", total / d }' "$work/switches0" "$work/switches1"
}
threads_of() { awk '/^Threads/ { print $2 }' "/proc/$1/status"; }
sample_memory_threads() {  # PID SECONDS: "seconds resident_KiB threads" every half second
  local end
  end=$(awk -v t="$(now)" -v d="$2" 'BEGIN { printf "%.3f", t + d }')
  while kill -0 "$1" 2>/dev/null && awk -v t="$(now)" -v e="$end" 'BEGIN { exit !(t < e) }'; do
    awk -v t="$(now)" '/^VmRSS/ { r = $2 } /^Threads/ { n = $2 } END { if (r) print t, r, n }' \
      "/proc/$1/status" 2>/dev/null || true
    sleep 0.5
  done
}

# --- The reference players ------------------------------------------------------------------

# A reference player in the background as $app_pid, so that stop_app and the end of the run
# end it too.
start_ref() {  # COMMAND...
  "$@" >"$work/ref.log" 2>&1 &
  app_pid=$!
}
mpv_ref() { start_ref mpv --no-config --really-quiet --ao=pulse "$@"; }

# VLC refuses to run as root. As root it runs as the user $vlc_user, made here if missing, with
# a sound-server socket of its own in the run's directory and read access to the files it plays
# (copied there); the Xvfb display takes every local client. Not root, it runs as the caller.
vlc_user=vellaro-bench
vlc_cmd=()
setup_vlc() {  # true when VLC can run; otherwise says why once
  if ! command -v vlc >/dev/null || ! command -v cvlc >/dev/null; then
    echo "bench: VLC is not installed: its reference rows are left out (scripts/install-deps.sh bench)" >&2
    return 1
  fi
  [ ${#vlc_cmd[@]} -gt 0 ] && return 0
  local home=$work/vlc-home
  mkdir -p "$home" "$work/vlc-media"
  if [ "$(id -u)" -ne 0 ]; then
    vlc_cmd=(env HOME="$home")
    return 0
  fi
  id -u "$vlc_user" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$vlc_user"
  chmod 711 "$work"
  chown "$vlc_user" "$home"
  vlc_pulse_module=$(pactl load-module module-native-protocol-unix auth-anonymous=1 \
    socket="$work/vlc-pulse")
  vlc_cmd=(env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home" DISPLAY="$DISPLAY"
    PULSE_SERVER="unix:$work/vlc-pulse" setpriv --reuid="$vlc_user" --regid="$vlc_user"
    --clear-groups --)
}
end_vlc() {
  [ -n "${vlc_pulse_module:-}" ] && pactl unload-module "$vlc_pulse_module" 2>/dev/null || true
}
vlc_media() {  # FILE: a copy that VLC's user can read, its path on stdout
  local copy=$work/vlc-media/${1##*/}
  [ -f "$copy" ] || { cp "$1" "$copy" && chmod 644 "$copy"; }
  echo "$copy"
}
# setpriv and env each become the next program: the process is VLC's own.
vlc_ref() {  # vlc|cvlc FILE ARGS...
  local program=$1 file
  file=$(vlc_media "$2")
  shift 2
  start_ref "${vlc_cmd[@]}" "$program" --intf dummy --no-dbus --no-video-title-show --play-and-exit \
    --aout=pulse "$@" "$file"
}

# --- Statistics and the table --------------------------------------------------------------

percentile() {  # P, numbers on stdin: nearest-rank percentile
  sort -g | awk -v p="$1" '{ v[NR] = $1 } END { if (!NR) { print "nan"; exit }
    i = int((p / 100) * NR + 0.999999); if (i < 1) i = 1; if (i > NR) i = NR; print v[i] }'
}
median_of() {  # RUNS COMMAND...: the median of the numbers the command prints, one per run
  local n=$1 i
  shift
  for i in $(seq "$n"); do "$@"; done | percentile 50
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b }'; }
row() {  # ITEM MEASURE VALUE UNIT REFERENCE REF_VALUE RATIO TARGET
  printf '%s,"%s",%s,%s,"%s",%s,%s,"%s"\n' "$@" >>"$csv"
  echo "  measured: $2 = $3 $4" >&2
}
print_table() {  # CSV
  awk -F'"?,"?' 'NR > 1 { sub(/"$/, "", $8); ref = $5 != "" ? $5 ": " $6 ($7 != "" ? " (x" $7 ")" : "") : ""
    printf "%-2s %-52s %10s %-7s %-34s %s\n", $1, $2, $3, $4, ref, $8 }' "$1"
}
