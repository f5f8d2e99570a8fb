#!/usr/bin/env bash
# The screenshots that the metainfo names, made from the real program under Xvfb on a 1024 x 768
# screen in a framed window: the main menu after the start, and the player on the first skin
# with a shipped song under the bar animation, step scanning on Pause. The release puts OUTDIR's
# files at the metainfo's screenshot address.
# Usage: tools/screenshots/metainfo.sh [BUILD_DIR] [OUTDIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/screenshots/metainfo}")
# The program wants a sound server to play the song into: a private one, as the tests use.
if [ -z "${VELLARO_TEST_SINK:-}" ]; then
  exec "$here/../../tests/with-sound-server.sh" "$0" "$build" "$out"
fi

# shellcheck source=tests/lib.sh
source "$here/../../tests/lib.sh"
make_work metainfo-shots
mkdir -p "$out"
shots=$out   # where grab writes its PNGs
start_xvfb

names=$(grep -o '<image[^>]*>[^<]*' "$here/../../packaging/vellaro.metainfo.xml" | sed 's#.*/##')
app=$work/app
copy_app_dir "$build/app" "$app"
printf '%s\r\n' "$app/merry_go_round.mp3" "$app/big_top.mp3" >"$app/Music.pln"
step_scanning_options 1 >"$app/aobj_options.cfg"
start_vellaro "$app"
sleep 3   # the start-up gong
for name in main-menu.png player.png; do
  grep -qx "$name" <<<"$names" || continue
  case $name in
    player.png)
      play_first_playlist
      sleep 2   # the player opens and the bars rise
      ;;
  esac
  grab "${name%.png}"
  echo "$out/$name"
done
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
for name in $names; do
  [ -f "$out/$name" ] || fail "the metainfo names $name, which this tool does not make"
done
