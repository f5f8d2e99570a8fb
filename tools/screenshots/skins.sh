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

# shellcheck source=tests/lib.sh
source "$here/../../tests/lib.sh"
make_work shots
mkdir -p "$out"
start_xvfb

for skin in 1 2 3 4 5 6 7 8; do
  app=$work/app$skin
  copy_app_dir "$build/app" "$app"
  printf '%s\r\n' "$app/merry_go_round.mp3" "$app/big_top.mp3" >"$app/Screenshots.pln"
  step_scanning_options "$skin" >"$app/aobj_options.cfg"

  start_vellaro "$app"
  sleep 3   # the start-up gong
  play_first_playlist
  sleep 2   # the player opens and the bars rise
  import -window root "$out/skin$skin.png"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "$out/skin$skin.png"
done
