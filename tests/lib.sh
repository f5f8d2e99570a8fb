# shellcheck shell=bash disable=SC2034
# What the shell tests of the real program share; source it after `set -euo pipefail`.
# A work directory and the processes a test starts, all gone at exit; a private sound server;
# Xvfb; the program's start, its main menu and its end; the sink heard and the screen seen.
# The screen is 1024 x 768, 15 twips to a pixel; the positions follow the panels' twips.

# --- The work directory and the processes, gone at exit ---------------------------------------

# What the test started, by id; empty once it has ended, or when it never started.
app_pid="" parec_pid="" pulse_pid="" xvfb_pid="" weston_pid="" wm_pid=""
# The sink the test hears: tests/with-sound-server.sh's, unless the test sets up its own.
sink=${VELLARO_TEST_SINK:-testsink}

make_work() {  # NAME: a fresh $work, removed at exit once every process above has ended
  work=$(mktemp -d "/tmp/vellaro-$1.XXXXXX")
  trap end_work EXIT
}
end_work() {
  local p
  for p in "$app_pid" "$wm_pid" "$parec_pid" "$pulse_pid" "$xvfb_pid" "$weston_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  [ -n "$pulse_pid" ] && wait "$pulse_pid" 2>/dev/null || true
  rm -rf "$work"
}
# For a test that changes the shared sink's volume: back to full however the test ends.
restore_volume_at_exit() {
  trap 'pactl set-sink-volume "$sink" 100% 2>/dev/null || true; end_work' EXIT
}
fail() {  # MESSAGE: ends the test, with what the program wrote if it ran
  echo "FAIL: $*" >&2
  if [ -s "$work/app.log" ]; then
    echo "--- program output:" >&2
    cat "$work/app.log" >&2
  fi
  exit 1
}

# --- A private sound server ------------------------------------------------------------------

use_runtime_dir() {  # DIR: sound clients of this shell and its children look there, and only there
  [ -d "$1" ] || mkdir -m 700 "$1"
  export XDG_RUNTIME_DIR=$1
  export PULSE_RUNTIME_PATH=$1/pulse PULSE_STATE_PATH=$1/state PULSE_CONFIG_PATH=$1/config
  unset PULSE_SERVER
}
# A PulseAudio in the runtime directory with one null sink, $sink, the default. Nothing from
# the default configuration, so that every run starts from the same volumes.
start_sound_server() {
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

# --- The sink ---------------------------------------------------------------------------------

record_sink() {  # FILE: what the sink plays from now until stop_recording, as raw 16-bit stereo
  parec -d "$sink.monitor" --latency-msec=20 --format=s16le --rate=44100 --channels=2 "$1" &
  parec_pid=$!
}
stop_recording() { kill -INT "$parec_pid" 2>/dev/null || true; wait "$parec_pid" || true; parec_pid=""; }
sink_stats() {  # FILE: "RMS FREQUENCY" of a recording
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n remix - stat 2>&1 |
    awk '/RMS +amplitude/ {r = $3} /Rough +frequency/ {f = $3} END {print r + 0, f + 0}'
}
listen() {  # SECONDS: "RMS FREQUENCY" of what the sink plays meanwhile
  record_sink "$work/listen.raw"
  sleep "$1"
  stop_recording
  sink_stats "$work/listen.raw"
}
loud() { awk -v r="$1" 'BEGIN { exit !(r > 0.05) }'; }
quiet() { awk -v r="$1" 'BEGIN { exit !(r < 0.002) }'; }
near() { awk -v f="$1" -v h="$2" 'BEGIN { exit !(f > 0.95 * h && f < 1.05 * h) }'; }  # FREQ HZ
sounding() {  # TRIES HZ...: waits, in half-second listens, until one of those tones is loud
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
silent_sink() {  # waits, in half-second listens, until the sink is quiet
  local rms freq
  for _ in $(seq 1 20); do
    read -r rms freq < <(listen 0.5)
    quiet "$rms" && return 0
  done
  return 1
}

# --- The screen -------------------------------------------------------------------------------

start_xvfb() {  # [WxH]: a 1024 x 768 (or that size) X server for this shell and its children, and Qt on it
  Xvfb -displayfd 4 -screen 0 "${1:-1024x768}x24" -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY QT_QPA_PLATFORM=xcb
}
grab() {  # NAME: the screen as raw RGB in $work/NAME.rgb, and as $shots/NAME.png when $shots is set
  local png=()
  [ -n "${shots:-}" ] && png=(t. ! queue ! pngenc ! filesink location="$shots/$1.png")
  gst-launch-1.0 -q ximagesrc use-damage=false num-buffers=1 ! videoconvert \
    ! video/x-raw,format=RGB ! tee name=t t. ! queue ! filesink location="$work/$1.rgb" \
    "${png[@]}" >/dev/null
}
pixel() { od -An -tu1 -j $((($3 * 1024 + $2) * 3)) -N3 "$work/$1.rgb" | awk '{print $1, $2, $3}'; }  # NAME X Y: "R G B"
is_colour() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }  # NAME X Y "R G B"
showing() {  # NAME X Y "R G B": grabs until that pixel has that colour
  for _ in $(seq 1 40); do
    grab "$1"
    is_colour "$@" && return 0
    sleep 0.1
  done
  return 1
}
gone() {  # NAME X Y "R G B": grabs until that pixel has another colour
  for _ in $(seq 1 40); do
    grab "$1"
    is_colour "$@" || return 0
    sleep 0.1
  done
  return 1
}
press() {  # KEY
  xdotool key "$1"
  sleep 0.2
}

# Points that tell what shows, as X Y "R G B". The main menu panel sits centred at twips
# ((15360 - 9870) / 2, (11520 - 7785) / 2), its button frame at (480, 840) inside, dark grey.
# The picker is purple, centred, 8400 x 6750 twips. The pause banner is teal, 6000 twips wide at
# the top of the skin, which is 1002 x 640 pixels centred on the screen.
main_menu=($(((2745 + 480) / 15 + 8)) $(((1867 + 840) / 15 + 8)) "64 64 64")
picker=($(((15360 - 8400) / 30 + 8)) $(((11520 - 6750) / 30 + 8)) "128 0 128")
pause_banner=($(((1024 - 1002) / 2 + (1002 - 400) / 2 + 8)) $(((768 - 640) / 2 + 8)) "0 192 192")

# --- The program ------------------------------------------------------------------------------

copy_app_dir() {  # FROM TO: an application directory with no playlists
  cp -r "$1" "$2"
  rm -f "$2"/*.pln
  design_size_in_a_window "$2"
}
# The shipped vellaro.conf is a new installation's (full screen, scaled to fit); the tests' own
# positions are those of the design size in a framed window unless a test asks for more.
design_size_in_a_window() {  # APP_DIR
  printf '[display]\r\nFullScreen=0\r\nScaleToFit=0\r\n' >"$1/vellaro.conf"
}
step_scanning_options() {  # SKIN: a settings file for the real program, on stdout
  # Auditory scanning off, pictures, playlist order, speech off, step scanning, 3 s, the skin,
  # latch 10 s, all six buttons, then the eighteen words.
  printf ' %s \r\n' 2 2 1 0 1 3 "$1" 10 1 1 1 1 1 1
  printf '%s\r\n' Pause Skip Replay Previous "Change Playlist" "Raise Volume" "Lower Volume" \
    "Change Skin" Exit "Now Playing" Next "Now Playing the Song" "Now Playing the Movie" \
    "No, Don't Exit" "Yes, Exit" Playlist Play "Music CD"
}
start_openbox() {  # a window manager on $DISPLAY ($wm_pid), once it takes new windows in hand
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # It names its supporting window before it has finished starting; a window mapped in between
  # stayed unmapped and unmanaged in about one start of two. _OPENBOX_PID is set last.
  for _ in $(seq 1 100); do
    xprop -root _OPENBOX_PID 2>/dev/null | grep -q CARDINAL && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}
start_vellaro() {  # APP_DIR: the program of that application directory, once its window shows
  "$1/vellaro" >"$work/app.log" 2>&1 &
  app_pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name "Switch Accessible Vellaro" >/dev/null ||
    fail "no main window"
}
# In the main menu's button frame Play sits at twips (555, 240) and Quit at (555, 2040), each
# 2355 x 495; Modify, 2355 x 360, at (195, 915) in the playlist group at (360, 2745).
click_main_button() {  # play | quit | modify: a click in the middle of that main menu button
  local x y
  case $1 in
    play) x=$(((2745 + 480 + 555 + 1177) / 15)) y=$(((1867 + 840 + 240 + 247) / 15)) ;;
    quit) x=$(((2745 + 480 + 555 + 1177) / 15)) y=$(((1867 + 840 + 2040 + 247) / 15)) ;;
    modify) x=$(((2745 + 480 + 360 + 195 + 1177) / 15)) y=$(((1867 + 840 + 2745 + 915 + 180) / 15)) ;;
  esac
  xdotool mousemove "$x" "$y" click 1
}
play_first_playlist() {  # from the main menu: Play, then Enter takes the picker's first line
  click_main_button play
  # Out of the way of the screenshots; still over the window, which keeps the keyboard.
  xdotool mousemove 1023 767
  showing picker "${picker[@]}" || fail "the playlist picker did not open"
  press Return
}
app_exits() {  # SECONDS: the program ends within that time, and with status 0
  local rc
  for _ in $(seq 1 $(($1 * 20))); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "Quit did not end the program within $1 s"
  wait "$app_pid" && rc=0 || rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "the program ended with $rc"
}
