#!/usr/bin/env bash
# The real program on Wayland: weston's headless backend as the compositor, Qt's wayland
# platform plugin. A screenshot shows the main menu in a maximised window that covers the
# desktop below weston's panel.
# Usage: wayland_session.sh APP_DIR   (run inside with-sound-server.sh)
set -euo pipefail
app_src=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work wayland

cp -r "$app_src" "$work/app"
design_size_in_a_window "$work/app"
# The sound server's runtime directory holds the compositor's socket too.
export WAYLAND_DISPLAY=vellaro-test-$$
# --debug lets weston-screenshooter ask for the screen; the pixman renderer needs no GPU.
weston --backend=headless-backend.so --use-pixman --debug --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }

QT_QPA_PLATFORM=wayland "$work/app/vellaro" >"$work/app.log" 2>&1 &
app_pid=$!

# The screen as raw RGB in $work/shot.rgb, for pixel.
shoot() {
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter) >/dev/null 2>&1 || return 1
  gst-launch-1.0 -q filesrc location="$(ls "$work"/wayland-screenshot-*.png)" ! pngdec ! \
    videoconvert ! video/x-raw,format=RGB ! filesink location="$work/shot.rgb" >/dev/null 2>&1
}
# The button panel of the main menu, centred in the window.
panel_x=$(( (2745 + 480 + 100) / 15 )); panel_y=$(( (1867 + 840 + 3000) / 15 ))
shown=""
for _ in $(seq 1 100); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
  if shoot && is_colour shot "$panel_x" "$panel_y" "64 64 64"; then shown=yes; break; fi
  sleep 0.1
done
[ -n "$shown" ] || fail "no main menu on the screen (pixel $(pixel shot "$panel_x" "$panel_y"))"
# The window's black background reaches the corners of the desktop: no wallpaper shows.
for corner in "20 100" "1000 100" "20 740" "1000 740"; do
  # shellcheck disable=SC2086 # the corner is "X Y"
  is_colour shot $corner "0 0 0" || fail "not maximised: $(pixel shot $corner) at ($corner)"
done
echo "main menu in a maximised window on Wayland (button panel $(pixel shot "$panel_x" "$panel_y"))"

# Full-screen mode: the window covers weston's panel too, and the program keeps running.
panel_before=$(pixel shot 20 5)
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
printf '[display]\r\nFullScreen=1\r\nScaleToFit=0\r\n' >"$work/app/vellaro.conf"
QT_QPA_PLATFORM=wayland "$work/app/vellaro" >"$work/app.log" 2>&1 &
app_pid=$!
covered=""
for _ in $(seq 1 100); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended in full-screen mode"
  if shoot && is_colour shot 20 5 "0 0 0" && is_colour shot 1000 5 "0 0 0" &&
    is_colour shot "$panel_x" "$panel_y" "64 64 64"; then covered=yes; break; fi
  sleep 0.1
done
[ -n "$covered" ] || fail "full screen does not cover the panel (pixel $(pixel shot 20 5), before $panel_before)"
echo "full screen on Wayland: the panel ($panel_before) covered"
