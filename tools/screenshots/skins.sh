#!/usr/bin/env bash
# Screenshots of the player on every skin, for looking at: the real program under Xvfb on a
# 1024 x 768 screen, step scanning so that Pause is highlighted, all six buttons shown, a shipped
# song playing under the bar animation. Writes OUTDIR/skin1.png ... skin8.png.
# Usage: tools/screenshots/skins.sh [BUILD_DIR] [OUTDIR]   (needs ImageMagick's import)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/screenshots}")
# The program wants a sound server to play the song into: a private one, as the tests use.
if [ -z "${VELLARO_TEST_SINK:-}" ]; then
  exec "$here/../../tests/with-sound-server.sh" "$0" "$build" "$out"
fi
command -v import >/dev/null || { echo "ImageMagick's import is needed" >&2; exit 1; }

work=$(mktemp -d /tmp/vellaro-shots.XXXXXX)
xvfb_pid=""; app_pid=""
cleanup() {
  for p in "$app_pid" "$xvfb_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# Auditory scanning off, pictures, playlist order, speech off, step scanning, 3 s, skin N,
# latch 10 s, all six buttons, then the eighteen words.
write_options() {
  printf ' %s \r\n' 2 2 1 0 1 3 "$1" 10 1 1 1 1 1 1
  printf '%s\r\n' Pause Skip Replay Previous "Change Playlist" "Raise Volume" "Lower Volume" \
    "Change Skin" Exit "Now Playing" Next "Now Playing the Song" "Now Playing the Movie" \
    "No, Don't Exit" "Yes, Exit" Playlist Play "Music CD"
}

for skin in 1 2 3 4 5 6 7 8; do
  app=$work/app$skin
  cp -r "$build/app" "$app"
  rm -f "$app"/*.pln
  printf '%s\r\n' "$app/merry_go_round.mp3" "$app/big_top.mp3" >"$app/Screenshots.pln"
  write_options "$skin" >"$app/aobj_options.cfg"

  "$app/vellaro" >"$work/app$skin.log" 2>&1 &
  app_pid=$!
  xdotool search --sync --onlyvisible --name "Switch Accessible Vellaro" >/dev/null
  sleep 3   # the start-up gong
  # Play on the main menu, centred on the screen (see tests/app/e2e_start_quit.sh).
  xdotool mousemove $(((2745 + 480 + 555 + 1177) / 15)) $(((1867 + 840 + 240 + 247) / 15)) click 1
  xdotool mousemove 1023 767
  sleep 1
  xdotool key Return   # takes the one playlist
  sleep 2              # the player opens and the bars rise
  import -window root "$out/skin$skin.png"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "$out/skin$skin.png"
done
