#!/usr/bin/env bash
# A carer with only a keyboard builds a playlist from a folder under Xvfb: Tab and Space through
# the main menu to a new playlist, "Add Folder..." through Qt's own file dialog (the path typed,
# Enter), the summary answered with Enter, "Save Playlist & Exit", then Play, and the switches
# (Space steps, Enter selects) take the new playlist in the picker. The folder holds a FLAC tone
# (440 Hz), an MP4 movie (660 Hz) and an MP4 with sound alone (880 Hz): the session log must
# show each entry played as its kind, and the sink must hear them.
# Usage: e2e_keyboard_add_folder.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-add-folder

app=$work/app
copy_app_dir "$app_src" "$app"
step_scanning_options 1 >"$app/aobj_options.cfg"
# The file dialog starts in the home folder.
export HOME=$work/home
folder=$HOME/Music/Kids
mkdir -p "$folder"
tone() { echo "audiotestsrc wave=sine freq=$1 volume=0.5 samplesperbuffer=441 num-buffers=100"; }
frames="videotestsrc pattern=smpte num-buffers=25 ! video/x-raw,format=I420,width=320,height=240,framerate=25/1"
# shellcheck disable=SC2046
gst-launch-1.0 -q $(tone 440) ! audioconvert ! flacenc ! filesink location="$folder/a_tone.flac" >/dev/null
# shellcheck disable=SC2046,SC2086
gst-launch-1.0 -q $frames ! x264enc speed-preset=ultrafast bitrate=256 ! h264parse ! mp4mux name=m \
  ! filesink location="$folder/b_clip.mp4" $(tone 660) ! audioconvert ! avenc_aac ! m. >/dev/null
# shellcheck disable=SC2046
gst-launch-1.0 -q $(tone 880) ! audioconvert ! avenc_aac ! mp4mux \
  ! filesink location="$folder/c_song.mp4" >/dev/null

# Where each button's focus frame shows, as X Y: the middle of its top edge. The main menu's
# buttons lie in its button frame (480, 840 twips in the panel), New Playlist in the playlist
# group (360, 2745) at (195, 375); the editor stands at the window's corner.
play_button=($(((2745 + 480 + 555 + 1177) / 15)) $(((1867 + 840 + 240) / 15)))
new_button=($(((2745 + 480 + 360 + 195 + 1177) / 15)) $(((1867 + 840 + 2745 + 375) / 15)))
add_folder_button=($(((3300 + 930) / 15)) $((7545 / 15)))
save_button=($(((480 + 1350) / 15)) $((7545 / 15)))
editor=(10 300 "64 0 0")

focused() {  # X Y: the focus frame's blue lies on that edge, give or take a pixel or three
  local y rgb
  grab focus
  for y in $(seq $(($2 - 3)) $(($2 + 3))); do
    rgb=$(pixel focus "$1" "$y")
    awk -v c="$rgb" 'BEGIN { split(c, p, " "); exit !(p[1] < 80 && p[2] > 80 && p[3] > 130) }' &&
      return 0
  done
  return 1
}
tab_to() {  # X Y: Tab until the button there has the focus
  for _ in $(seq 1 30); do
    focused "$@" && return 0
    press Tab
  done
  return 1
}
window_gone() {  # NAME: waits until no window of that name shows
  for _ in $(seq 1 40); do
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
    sleep 0.1
  done
  return 1
}
# Without a window manager nobody gives the keyboard to the main window, at the start or when a
# dialog closes: what a window manager does, done here.
focus_main_window() {
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "Switch Accessible Vellaro" | head -n1)"
}

start_xvfb
pactl set-sink-volume "$sink" 100%
start_vellaro "$app"
silent_sink || fail "the start-up gong did not end"
showing menu "${main_menu[@]}" || fail "no main menu"
# Out of the way of the buttons' looks; the pointer is never used.
xdotool mousemove 1023 767
focus_main_window

tab_to "${new_button[@]}" || fail "Tab never reached Create A New Playlist"
press space
xdotool type --delay 30 "Kids Folder"
press Return
showing editor "${editor[@]}" || fail "the editor did not open"

tab_to "${add_folder_button[@]}" || fail "Tab never reached Add Folder..."
press space
timeout 10 xdotool search --sync --onlyvisible --name "^Add Folder$" >/dev/null ||
  fail "the file dialog did not open"
xdotool type --delay 30 "Music/Kids"
# A completion list may take the first Enter.
for _ in 1 2 3; do
  press Return
  window_gone "^Add Folder$" && break
done
window_gone "^Add Folder$" || fail "the file dialog did not take the folder"
timeout 10 xdotool search --sync --onlyvisible --name "^vellaro$" >/dev/null ||
  fail "no summary of what was added"
press Return
window_gone "^vellaro$" || fail "Enter did not answer the summary"
focus_main_window

tab_to "${save_button[@]}" || fail "Tab never reached Save Playlist & Exit"
press space
printf '%s\r\n' "$folder/a_tone.flac" "$folder/b_clip.mp4" "$folder/c_song.mp4" >"$work/expected.pln"
cmp -s "$app/Kids Folder.pln" "$work/expected.pln" || fail "the saved playlist is not the folder's files in order"

showing menu "${main_menu[@]}" || fail "no main menu after the save"
tab_to "${play_button[@]}" || fail "Tab never reached Play"
press space
showing picker "${picker[@]}" || fail "the playlist picker did not open"
# Childrens Music, Classical Music, Kids Folder, Rock Music: two steps down.
press space
press space
press Return
sounding 20 440 >/dev/null || fail "the FLAC tone did not play"

entries() { grep -ho '"ev":"entry","t":[0-9.]*,"name":"[^"]*","kind":"[a-z]*"' "$app"/logs/*.jsonl |
  sed 's/.*"name":"\([^"]*\)","kind":"\([a-z]*\)"/\1 \2/' | head -n3 | tr '\n' ' '; }
want="a_tone.flac song b_clip.mp4 movie c_song.mp4 song "
for _ in $(seq 1 100); do
  [ "$(entries 2>/dev/null)" = "$want" ] && break
  sleep 0.1
done
[ "$(entries)" = "$want" ] || fail "the playlist played as: $(entries)"
echo "Added and played by keyboard: $(entries)"
