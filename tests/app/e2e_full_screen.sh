#!/usr/bin/env bash
# Full-screen mode of the real program under a window manager (openbox on Xvfb): the window
# covers the whole screen with no frame; the window manager's close (Alt+F4) and minimise leave
# it running and full screen; Escape held for 3 s frames it; Play covers the screen again and
# the movie fills it; Ctrl+Alt+Q stops the movie and brings the main menu in a framed window,
# whose close then ends the program.
# Usage: e2e_full_screen.sh APP_DIR [SHOT_DIR]   (run inside with-sound-server.sh)
# With SHOT_DIR the screenshots (the carer's Display and Sound Settings screen, the movie over
# the whole screen) are kept there.
set -euo pipefail
app_src=$1
shots=${2:-}
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-full
[ -n "$shots" ] && mkdir -p "$shots"

app=$work/app
copy_app_dir "$app_src" "$app"
# The design size, so the lib's points of the menu hold on the 1024 x 768 screen.
printf '[display]\r\nFullScreen=1\r\nScaleToFit=0\r\nMovieFullScreen=1\r\n' >"$app/vellaro.conf"
step_scanning_options 1 >"$app/aobj_options.cfg"
gst-launch-1.0 -q videotestsrc pattern=smpte num-buffers=500 \
  ! video/x-raw,width=320,height=240,framerate=25/1 ! jpegenc ! avimux name=m \
  ! filesink location="$work/movie.avi" \
  audiotestsrc wave=sine freq=880 volume=0.5 samplesperbuffer=441 num-buffers=2000 \
  ! audioconvert ! audio/x-raw,format=S16LE ! m. >/dev/null
printf '%s\r\n' "$work/movie.avi" >"$app/Movie.pln"

start_xvfb
start_openbox
start_vellaro "$app"
id=$(xdotool search --onlyvisible --name "Switch Accessible Vellaro" | head -n1)

geometry() {  # "X Y WIDTH HEIGHT" of the window's inside
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
extents() { xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,; }
full_screen() {  # WHEN: waits until the window covers the screen without a frame
  local now="" ext=""
  for _ in $(seq 1 40); do
    now=$(geometry)
    ext=$(extents)
    [ "$now" = "0 0 1024 768" ] && { [ -z "$ext" ] || [ "$ext" = "0 0 0 0" ]; } &&
      xwininfo -id "$id" | grep -q "Map State: IsViewable" &&
      xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN && return 0
    sleep 0.1
  done
  fail "$1: not full screen (window $now, frame ${ext:-none})"
}
activate() {
  xdotool windowactivate "$id" 2>/dev/null || true
  for _ in $(seq 1 40); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && break; sleep 0.05; done
}

full_screen "at start"
showing menu "${main_menu[@]}" || fail "no main menu"
echo "full screen at start: $(geometry), no frame"

# The carer's screen for vellaro.conf, over the Settings screen centred in the window.
settings_x=$(((15360 - 10020) / 2)) settings_y=$(((11520 - 8025) / 2))
xdotool mousemove $(((2745 + 480 + 555 + 1177) / 15)) $(((1867 + 840 + 855 + 247) / 15)) click 1
sleep 0.5
grab fullscreen-settings
xdotool mousemove $(((settings_x + 6150 + 1747) / 15)) $(((settings_y + 2280 + 105) / 15)) click 1
sleep 0.5
xdotool mousemove 1023 767
grab fullscreen-display-settings
press Escape
xdotool mousemove $(((settings_x + 3720 + 1095) / 15)) $(((settings_y + 165 + 217) / 15)) click 1
showing menu_back "${main_menu[@]}" || fail "no main menu after the carer screens"

activate
xdotool key alt+F4
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the window manager's close ended the program"
xdotool windowminimize "$id" 2>/dev/null || true
sleep 1
full_screen "after a close request and a minimise"
echo "the close request and the minimise left it full screen"

framed() {  # WHEN: waits until the window manager frames the window
  for _ in $(seq 1 40); do
    ext=$(extents)
    [ -n "$ext" ] && [ "$ext" != "0 0 0 0" ] && return 0
    sleep 0.1
  done
  fail "$1: no frame"
}
# Escape held, the key repeating as the X server repeats it, is the chord's other form; a tap
# of Escape is not.
activate
xdotool key Escape
sleep 0.5
full_screen "after a tap of Escape"
xdotool keydown Escape
sleep 3.5
xdotool keyup Escape
framed "after Escape held for 3.5 s"
echo "Escape held: framed (frame $ext)"

# Play, in the framed window: the user's screens cover the screen again.
read -r ix iy iw ih < <(geometry)
xdotool mousemove $((ix + (iw * 15 - 9870) / 30 + (480 + 555 + 1177) / 15)) \
  $((iy + (ih * 15 - 7785) / 30 + (840 + 240 + 247) / 15)) click 1
xdotool mousemove 1023 767
full_screen "after Play"
showing picker "${picker[@]}" || fail "the playlist picker did not open"
press Return
read -r rms freq < <(sounding 20 880) || fail "the movie did not sound"
# The 4:3 movie fills the 4:3 screen: the bars reach its corners, far outside the skin.
for _ in $(seq 1 20); do
  grab fullscreen-movie
  read -r r g b < <(pixel fullscreen-movie 40 40)
  [ $((r + g + b)) -gt 150 ] && break
  sleep 0.2
done
[ $((r + g + b)) -gt 150 ] || fail "the movie does not reach the screen's corner (pixel $r $g $b)"
full_screen "while the movie plays"
echo "movie over the whole screen: RMS $rms, $freq Hz"

xdotool key ctrl+alt+q
framed "after the chord"
sleep 0.5
# The menu's button frame, centred in the framed window's inside.
read -r ix iy iw ih < <(geometry)
showing menu_after_chord $((ix + (iw * 15 - 9870) / 30 + 480 / 15 + 8)) \
  $((iy + (ih * 15 - 7785) / 30 + 840 / 15 + 8)) "64 64 64" ||
  fail "the chord did not bring the main menu"
silent_sink || fail "the movie still sounds after the chord"
echo "the chord: main menu in a framed window (frame $ext), sink silent"

activate
xdotool key alt+F4
app_exits 5
echo "framed, the close ended the program"
