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
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e

# --- The application directory: its own settings, one playlist of generated media.
app=$work/app
copy_app_dir "$app_src" "$app"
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

step_scanning_options 1 >"$app/aobj_options.cfg"

# The two exit-confirmation pictures as raw RGB, 400 x 200, to compare the screen with.
for pic in no_on_yes_off no_off_yes_on; do
  gst-launch-1.0 -q filesrc location="$app/aobj_$pic.png" ! pngdec ! videoconvert \
    ! video/x-raw,format=RGB ! filesink location="$work/$pic.rgb" >/dev/null
done

[ -n "$shots" ] && mkdir -p "$shots"

# --- The program on a 1024 x 768 screen, its main menu centred.
start_xvfb
pactl set-sink-volume "$sink" 100%
start_vellaro "$app"
silent_sink || fail "the start-up gong did not end"
showing menu "${main_menu[@]}" || fail "no main menu"
play_first_playlist

read -r rms freq < <(sounding 20 440) || fail "the first song did not sound"
echo "first song: RMS $rms, $freq Hz"

# Pause is highlighted first.
press Return
showing paused "${pause_banner[@]}" || fail "no pause banner"
read -r rms freq < <(listen 1)
quiet "$rms" || fail "sound while paused (RMS $rms)"
echo "paused: RMS $rms"

press space
gone resumed "${pause_banner[@]}" || fail "the pause banner stayed"
read -r rms freq < <(sounding 4 440) || fail "the first song did not play on"
echo "resumed: RMS $rms, $freq Hz"

read -r rms freq < <(sounding 20 660) || fail "the second song did not follow"
echo "second song: RMS $rms, $freq Hz"
read -r rms freq < <(sounding 20 880) || fail "the movie did not follow"
echo "movie: RMS $rms, $freq Hz"
# The movie area is black around the picture; its middle shows the colour bars.
grab movie
read -r r g b < <(pixel movie 460 420)
[ $((r + g + b)) -gt 150 ] || fail "no movie picture (pixel $r $g $b)"

read -r rms freq < <(sounding 20 440) || fail "the first song did not come round again"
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

showing menu_again "${main_menu[@]}" || fail "the main menu did not come back"
silent_sink || fail "sound after the exit"
echo "main menu back, sink silent"

click_main_button quit
app_exits 5
echo "quit"
