#!/usr/bin/env bash
# tools/screenshots/metainfo.sh makes every screenshot the metainfo names, from the real program,
# at the size the metainfo gives for it.
# Usage: metainfo_screenshots.sh BUILD_DIR   (run inside with-sound-server.sh)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib.sh
source "$here/../lib.sh"
make_work metainfo-screenshots

"$here/../../tools/screenshots/metainfo.sh" "$build" "$work/shots" >"$work/tool.log" 2>&1 ||
  { cat "$work/tool.log" >&2; fail "the screenshot tool failed"; }
images=$(grep -o '<image[^>]*>[^<]*' "$here/../../packaging/vellaro.metainfo.xml")
[ -n "$images" ] || fail "the metainfo names no screenshot"
while read -r image; do
  name=${image##*/}
  width=$(sed -n 's/.*width="\([0-9]*\)".*/\1/p' <<<"$image")
  height=$(sed -n 's/.*height="\([0-9]*\)".*/\1/p' <<<"$image")
  file "$work/shots/$name" | grep -q "PNG image data, $width x $height," ||
    fail "$name: $(file "$work/shots/$name"), not $width x $height"
  echo "$name: $width x $height"
done <<<"$images"
