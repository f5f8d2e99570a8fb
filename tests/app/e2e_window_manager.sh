#!/usr/bin/env bash
# The real program under a window manager (openbox on Xvfb): its frame, title bar included,
# stays on the screen; a double-click on the title bar (maximise and restore) and a request to
# resize change nothing; the window manager's close ends the program.
# Usage: e2e_window_manager.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-wm

copy_app_dir "$app_src" "$work/app"
start_xvfb
start_openbox
start_vellaro "$work/app"
id=$(xdotool search --onlyvisible --name "Switch Accessible Vellaro" | head -n1)

# "X Y WIDTH HEIGHT" of the frame, from the window's place and the frame's extents.
frame() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$id" |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
         /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
# Waits until the frame stands still, then checks that all of it is on the 1024 x 768 screen.
settled_on_screen() {  # WHEN
  local before now
  before=$(frame)
  for _ in $(seq 1 20); do
    sleep 0.2
    now=$(frame)
    [ "$now" = "$before" ] && break
    before=$now
  done
  read -r fx fy fw fh <<<"$now"
  echo "$1: frame at $fx,$fy, $fw x $fh"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1024 ] && [ $((fy + fh)) -le 768 ] ||
    fail "$1: the frame ($fx,$fy, $fw x $fh) is not all on the screen"
  [ "$fw" -ge 1000 ] && [ "$fh" -ge 740 ] || fail "$1: the window ($fw x $fh) does not fill the screen"
}
for _ in $(seq 1 100); do xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break; sleep 0.05; done
settled_on_screen "at start"
first=$(frame)

read -r fx fy _ _ <<<"$first"
xdotool mousemove $((fx + 300)) $((fy + 5)) click --repeat 2 --delay 80 1
settled_on_screen "after a double-click on the title bar"
xdotool windowsize "$id" 600 400
settled_on_screen "after a request to resize"
[ "$(frame)" = "$first" ] || fail "the window moved or changed size: $first, now $(frame)"

# Not --sync: a window manager may refuse the activation, and xdotool would wait for good.
xdotool windowactivate "$id" 2>/dev/null || true
for _ in $(seq 1 40); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && break; sleep 0.05; done
xdotool key alt+F4
app_exits 5
echo "the window stayed fixed over the screen; the close box ended the program"
