#!/usr/bin/env bash
# A whole play session of the real program under Xvfb with the test sound server, in step
# scanning with real key events: Play, the picker takes the one playlist, the first song sounds
# at the sink, Pause silences it under the pause banner, Space plays on, the second song and the
# movie follow with their own tones, then Exit, Yes on the confirmation, the main menu, Quit.
# Each entry has a tone of its own (440, 660 and 880 Hz), so the sink tells which one plays.
# Usage: e2e_play_session.sh APP_DIR [SHOT_DIR]   (run inside with-sound-server.sh)
# With SHOT_DIR the screenshots of the checkpoints are kept there.
set -euo pipefail
app_src=$1
shots=${2:-}
work=$(mktemp -d /tmp/vellaro-e2e.XXXXXX)
xvfb_pid=""; app_pid=""
cleanup() {
  for p in "$app_pid" "$xvfb_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- program output:" >&2
  cat "$work/app.log" >&2 || true
  exit 1
}
sink=${VELLARO_TEST_SINK:-testsink}

# --- The application directory: its own settings, one playlist of generated media.
app=$work/app
cp -r "$app_src" "$app"
rm -f "$app"/*.pln
media=$work/media
mkdir -p "$media"
# The first song is a little longer: the steps to Exit are taken while it plays again.
sox -q -n -r 44100 -c 2 -b 16 "$media/low_tone.wav" synth 4 sine 440 vol 0.5
sox -q -n -r 44100 -c 2 -b 16 "$media/high.wav" synth 3 sine 660 vol 0.5
lame --quiet -b 128 "$media/high.wav" "$media/high_tone.mp3"
gst-launch-1.0 -q videotestsrc pattern=smpte num-buffers=75 \
  ! video/x-raw,width=320,height=240,framerate=25/1 ! jpegenc ! avimux name=m \
  ! filesink location="$media/test_movie.avi" \
  audiotestsrc wave=sine freq=880 volume=0.5 samplesperbuffer=441 num-buffers=300 \
  ! audioconvert ! audio/x-raw,format=S16LE ! m. >/dev/null
printf '%s\r\n' "$media/low_tone.wav" "$media/high_tone.mp3" "$media/test_movie.avi" \
  >"$app/E2E Tones.pln"

# Auditory scanning off, pictures, playlist order, speech off, step scanning, 3 s, skin 1,
# latch 10 s, all six buttons, then the eighteen words.
{
  printf ' %s \r\n' 2 2 1 0 1 3 1 10 1 1 1 1 1 1
  printf '%s\r\n' Pause Skip Replay Previous "Change Playlist" "Raise Volume" "Lower Volume" \
    "Change Skin" Exit "Now Playing" Next "Now Playing the Song" "Now Playing the Movie" \
    "No, Don't Exit" "Yes, Exit" Playlist Play "Music CD"
} >"$app/aobj_options.cfg"

# The two exit-confirmation pictures as raw RGB, 400 x 200, to compare the screen with.
for pic in no_on_yes_off no_off_yes_on; do
  gst-launch-1.0 -q filesrc location="$app/aobj_$pic.png" ! pngdec ! videoconvert \
    ! video/x-raw,format=RGB ! filesink location="$work/$pic.rgb" >/dev/null
done

# --- Helpers.
# listen SECONDS: "RMS FREQUENCY" of what the sink plays meanwhile.
listen() {
  local raw=$work/listen.raw
  timeout -s INT "$1" parec -d "$sink.monitor" --latency-msec=20 --format=s16le --rate=44100 \
    --channels=2 "$raw" || true
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$raw" -n remix - stat 2>&1 |
    awk '/RMS +amplitude/ {r = $3} /Rough +frequency/ {f = $3} END {print r + 0, f + 0}'
}
loud() { awk -v r="$1" 'BEGIN { exit !(r > 0.05) }'; }
quiet() { awk -v r="$1" 'BEGIN { exit !(r < 0.002) }'; }
# near FREQ HZ: the rough frequency is within 5 % of HZ.
near() { awk -v f="$1" -v h="$2" 'BEGIN { exit !(f > 0.95 * h && f < 1.05 * h) }'; }
# sounding HZ [TRIES]: waits, in half-second listens, until that tone is loud at the sink.
sounding() {
  local tries=${2:-20} rms freq
  for _ in $(seq 1 "$tries"); do
    read -r rms freq < <(listen 0.5)
    loud "$rms" && near "$freq" "$1" && { echo "$rms $freq"; return 0; }
  done
  return 1
}
silent_sink() {
  local rms freq
  for _ in $(seq 1 20); do
    read -r rms freq < <(listen 0.5)
    quiet "$rms" && return 0
  done
  return 1
}

# grab NAME: the screen as raw RGB in $work/NAME.rgb, and as SHOT_DIR/NAME.png when asked.
grab() {
  local png=()
  [ -n "$shots" ] && png=(t. ! queue ! pngenc ! filesink location="$shots/$1.png")
  gst-launch-1.0 -q ximagesrc use-damage=false num-buffers=1 ! videoconvert \
    ! video/x-raw,format=RGB ! tee name=t t. ! queue ! filesink location="$work/$1.rgb" \
    "${png[@]}" >/dev/null
}
# pixel NAME X Y: "R G B" of one pixel of a grab (the screen is 1024 wide).
pixel() { od -An -tu1 -j $((($3 * 1024 + $2) * 3)) -N3 "$work/$1.rgb" | awk '{print $1, $2, $3}'; }
is_colour() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }
# showing NAME X Y "R G B": grabs until that pixel has that colour.
showing() {
  for _ in $(seq 1 40); do
    grab "$1"
    is_colour "$@" && return 0
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 1 40); do
    grab "$1"
    is_colour "$@" || return 0
    sleep 0.1
  done
  return 1
}
press() {
  xdotool key "$1"
  sleep 0.2
}
[ -n "$shots" ] && mkdir -p "$shots"

# --- The program on a 1024 x 768 screen, its main menu centred.
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
pactl set-sink-volume "$sink" 100%

"$app/vellaro" >"$work/app.log" 2>&1 &
app_pid=$!
xdotool search --sync --onlyvisible --name "Switch Accessible Vellaro" >/dev/null ||
  fail "no main window"
silent_sink || fail "the start-up gong did not end"

# Main menu panel at twips ((15360 - 9870) / 2, (11520 - 7785) / 2); its button frame at
# (480, 840) inside, dark grey; Play at (555, 240) in that frame, 2355 x 495.
menu_x=$(((2745 + 480) / 15 + 8)) menu_y=$(((1867 + 840) / 15 + 8))
showing menu "$menu_x" "$menu_y" "64 64 64" || fail "no main menu"
xdotool mousemove $(((2745 + 480 + 555 + 1177) / 15)) $(((1867 + 840 + 240 + 247) / 15)) click 1
# Out of the way of the screenshots; still over the window, which keeps the keyboard.
xdotool mousemove 1023 767

# The picker, purple, centred: 8400 x 6750 twips.
showing picker $(((15360 - 8400) / 30 + 8)) $(((11520 - 6750) / 30 + 8)) "128 0 128" ||
  fail "the playlist picker did not open"
press Return

read -r rms freq < <(sounding 440) || fail "the first song did not sound"
echo "first song: RMS $rms, $freq Hz"

# Pause is highlighted first; the banner is teal, 6000 twips wide at the top of the skin, which
# is 1002 x 640 pixels centred on the screen.
press Return
banner_x=$(((1024 - 1002) / 2 + (1002 - 400) / 2 + 8)) banner_y=$(((768 - 640) / 2 + 8))
showing paused "$banner_x" "$banner_y" "0 192 192" || fail "no pause banner"
read -r rms freq < <(listen 1)
quiet "$rms" || fail "sound while paused (RMS $rms)"
echo "paused: RMS $rms"

press space
gone resumed "$banner_x" "$banner_y" "0 192 192" || fail "the pause banner stayed"
read -r rms freq < <(sounding 440 4) || fail "the first song did not play on"
echo "resumed: RMS $rms, $freq Hz"

read -r rms freq < <(sounding 660) || fail "the second song did not follow"
echo "second song: RMS $rms, $freq Hz"
read -r rms freq < <(sounding 880) || fail "the movie did not follow"
echo "movie: RMS $rms, $freq Hz"
# The movie area is black around the picture; its middle shows the colour bars.
grab movie
read -r r g b < <(pixel movie 460 420)
[ $((r + g + b)) -gt 150 ] || fail "no movie picture (pixel $r $g $b)"

read -r rms freq < <(sounding 440) || fail "the first song did not come round again"
echo "first song again: RMS $rms, $freq Hz"

# Six steps from Pause: Skip, Replay, Previous, Change Playlist, Change Skin, Exit. A step
# pressed while the next entry loads could be lost, hence all of them within the first song.
for _ in 1 2 3 4 5 6; do press space; done
# The confirmation frame, 7200 x 4200 twips, 80 twips down, holds the 400 x 200 No/Yes picture
# in its middle. A point of the No tile shows the colour it has in the picture for the choice.
choice_x=40 choice_y=100
screen_x=$(((1024 - 400) / 2 + choice_x)) screen_y=$(((80 + (4200 - 3000) / 2) / 15 + choice_y))
tile() {
  od -An -tu1 -j $(((choice_y * 400 + choice_x) * 3)) -N3 "$work/$1.rgb" | awk '{print $1, $2, $3}'
}
[ "$(tile no_on_yes_off)" != "$(tile no_off_yes_on)" ] || fail "the two choices look alike there"
press Return
showing confirm "$screen_x" "$screen_y" "$(tile no_on_yes_off)" || fail "no exit confirmation on No"
read -r rms freq < <(listen 1)
quiet "$rms" || fail "sound during the exit confirmation (RMS $rms)"
echo "exit confirmation on No, RMS $rms"
press space
showing confirm_yes "$screen_x" "$screen_y" "$(tile no_off_yes_on)" ||
  fail "Space did not move the choice to Yes"
press Return

showing menu_again "$menu_x" "$menu_y" "64 64 64" || fail "the main menu did not come back"
silent_sink || fail "sound after the exit"
echo "main menu back, sink silent"

xdotool mousemove $(((2745 + 480 + 555 + 1177) / 15)) $(((1867 + 840 + 2040 + 247) / 15)) click 1
for _ in $(seq 1 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "Quit did not end the program"
wait "$app_pid" && rc=0 || rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
echo "quit"
