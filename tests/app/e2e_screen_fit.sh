#!/usr/bin/env bash
# Full-screen mode of the real program on screens of two sizes, scaled and not, on a bare X
# server (a kiosk started by xinit) and under a window manager (openbox): the window is the
# screen's size from its first showing, and after Ctrl+Alt+Q at the main menu the framed
# window, frame and title bar included, lies wholly on the screen and fills it.
# Usage: e2e_screen_fit.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-fit

app=$work/app
copy_app_dir "$app_src" "$app"

inside() {  # "X Y WIDTH HEIGHT" of the window's inside
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
frame() {  # "X Y WIDTH HEIGHT" of the window with its frame, if it has one
  local x y w h l=0 r=0 t=0 b=0 ext
  read -r x y w h < <(inside)
  ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$ext" ] && read -r l r t b <<<"$ext"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
settled() {  # the frame, once it has stood still for 0.4 s
  local before now
  before=$(frame)
  for _ in $(seq 1 20); do
    sleep 0.4
    now=$(frame)
    [ "$now" = "$before" ] && break
    before=$now
  done
  echo "$now"
}
end_case() {
  local p
  for p in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$p" ] && { kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; }
  done
  app_pid="" wm_pid="" xvfb_pid=""
}

# Screen, ScaleToFit, window manager. FullScreen=1 throughout, as the program is shipped.
cases=(
  "1920x1080 1 none"
  "1024x768 1 none"
  "1920x1080 0 none"
  "1024x768 0 none"
  "1920x1080 1 openbox"
  "1024x768 0 openbox"
)
for c in "${cases[@]}"; do
  read -r size scale wm <<<"$c"
  sw=${size%x*} sh=${size#*x}
  printf '[display]\r\nFullScreen=1\r\nScaleToFit=%s\r\n' "$scale" >"$app/vellaro.conf"
  start_xvfb "$size"
  [ "$wm" = openbox ] && start_openbox
  start_vellaro "$app"
  id=$(xdotool search --onlyvisible --name "Switch Accessible Vellaro" | head -n1)

  # As soon as it shows, before anything could correct it.
  first=$(inside)
  [ "$first" = "0 0 $sw $sh" ] || fail "$c: shown at $first, not over the $size screen"
  now=$(settled)
  [ "$now" = "0 0 $sw $sh" ] || fail "$c: the window came to $now, not over the $size screen"

  xdotool mousemove $((sw / 2)) $((sh / 2))
  xdotool windowactivate "$id" 2>/dev/null || true
  sleep 0.3
  xdotool key ctrl+alt+q
  sleep 0.5
  read -r fx fy fw fh < <(settled)
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$sw" ] && [ $((fy + fh)) -le "$sh" ] ||
    fail "$c: after the chord the frame ($fx,$fy, $fw x $fh) is not all on the screen"
  [ "$fw" -ge $((sw - 30)) ] && [ "$fh" -ge $((sh - 30)) ] ||
    fail "$c: after the chord the window ($fw x $fh) does not fill the screen"
  echo "$c: shown at $first; after the chord the frame is at $fx,$fy, $fw x $fh"
  end_case
done
