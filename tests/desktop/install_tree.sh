#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the program, every shipped file, a valid desktop entry
# and metainfo file, the icons, the man page. The installed program then reads share/vellaro in
# place for a new user and for one upgraded from the layout that copied it, and leaves the prefix
# as it was.
# Usage: install_tree.sh BUILD_DIR   (run inside with-sound-server.sh)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib.sh
source "$here/../lib.sh"
make_work install

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

[ -x "$prefix/bin/vellaro" ] || fail "no bin/vellaro"
[ "$(ls "$prefix/bin")" = vellaro ] || fail "bin/ holds more than the program: $(ls "$prefix/bin")"

# share/vellaro holds what the build's application directory ships: all but the program and
# whatever a run of the build tree wrote (playlists).
expected=$(cd "$build/app" && ls | grep -v -x -e vellaro -e '.*\.pln' | sort)
got=$(cd "$prefix/share/vellaro" && ls | sort)
[ "$got" = "$expected" ] || fail "share/vellaro differs from the build's files:
$(diff <(echo "$expected") <(echo "$got") || true)"
cmp -s "$prefix/share/vellaro/aobj_options.cfg" "$here/../../assets/aobj_options.cfg" ||
  fail "the settings file is not the committed one"

# One reverse-DNS id names the desktop entry, the metainfo and the icon; both files validate
# with not even a hint.
id=com.orvane.vellaro
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || true
[ -s "$work/desktop.log" ] && { cat "$work/desktop.log" >&2; fail "desktop entry is not clean"; }
grep -qx "Icon=$id" "$desktop" || fail "desktop entry's icon"
grep -qx "Exec=vellaro" "$desktop" || fail "desktop entry's command"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "metainfo does not validate"; }
grep -q '^[EWIP]: ' "$work/as.log" && { cat "$work/as.log" >&2; fail "metainfo has notes"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo's launchable"
grep -q '<content_rating type="oars-' "$metainfo" || fail "no content rating"
[ "$(grep -c '<screenshot[ >]' "$metainfo")" -ge 1 ] || fail "no screenshots"

# A release entry for each version of the Debian changelog, with its day, none before the
# copyright's first year; the newest is the build's version.
changes=$(dpkg-parsechangelog -l "$here/../../packaging/changelog" --format rfc822 --all |
  sed -n 's/^\(Version\|Date\): //p' | paste - - |
  while IFS=$'\t' read -r v d; do echo "${v%-*} $(date -u -d "$d" +%F)"; done)
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" |
  sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')
[ "$releases" = "$changes" ] || fail "metainfo releases ($releases) are not the changelog's ($changes)"
version=$(sed -n 's/^project(vellaro VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
[ "$(head -n1 <<<"$releases" | cut -d' ' -f1)" = "$version" ] || fail "newest release is not $version"
year=$(sed -n 's/^Copyright: \([0-9]*\).*/\1/p' "$here/../../packaging/copyright" | sort -n | head -n1)
while read -r _ day; do
  [ "${day%%-*}" -ge "$year" ] || fail "release dated $day, before the copyright year $year"
done <<<"$releases"

icons=$prefix/share/icons/hicolor
grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "no scalable icon"
for n in 16 22 24 32 48 64 128 256; do
  file "$icons/${n}x${n}/apps/$id.png" | grep -q "PNG image data, $n x $n," ||
    fail "icon ${n}x${n}: $(file "$icons/${n}x${n}/apps/$id.png")"
done

man -l "$prefix/share/man/man1/vellaro.1.gz" >"$work/man.txt" 2>&1 || fail "man page does not render"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT; do
  grep -qx "$section" "$work/man.txt" || fail "man page has no $section"
done
# FILES names every folder the program uses.
for path in /usr/share/vellaro/ '$XDG_DATA_HOME/vellaro/' '$XDG_CONFIG_HOME/vellaro/vellaro.conf' \
  '$XDG_STATE_HOME/vellaro/' '$XDG_CACHE_HOME/vellaro/vellaro_levels.txt'; do
  grep -qF -- "$path" "$work/man.txt" || fail "man page's FILES lacks $path"
done

# The installed program started with XDG folders under $home. The prefix stays writable on
# purpose: the installed layout, not the permissions, makes it read its shipped files in place.
export QT_QPA_PLATFORM="offscreen:configfile=$here/../support/screen-1024x768.json"
start_installed() {  # HOME_DIR FILE: starts the program there, ends it once FILE is there
  export XDG_DATA_HOME=$1/data XDG_CONFIG_HOME=$1/config XDG_STATE_HOME=$1/state
  export XDG_CACHE_HOME=$1/cache
  user=$XDG_DATA_HOME/vellaro
  local ready=${2//@USER@/$user}
  "$prefix/bin/vellaro" >"$work/app.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 1 200); do
    [ -e "$ready" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -e "$ready" ] || fail "no $ready"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
}
shipped=$prefix/share/vellaro
before=$(cd "$prefix" && find . | sort)

# A new user: the starter playlists, naming the shipped songs, and not one copy.
start_installed "$work/new" "@USER@/Rock Music.pln"
[ "$(cd "$user" && ls)" = "$(cd "$user" && ls -- *.pln)" ] ||
  fail "the data folder holds more than playlists: $(ls "$user")"
copies=$(cd "$work/new" && find ./*/vellaro -type f -printf '%f\n' | grep -x -F "$expected" || true)
[ -z "$copies" ] || fail "shipped files copied into the home folder: $copies"
grep -q "^$shipped/Rain_Dance.mp3" "$user"/*.pln || fail "starter playlists do not name $shipped"

# An upgrade from the layout that copied everything into the data folder: the carer's changed
# settings file and skin picture and their playlist stay, the copies go, vellaro.conf and the
# logs move to their own folders.
old=$work/old/data/vellaro
mkdir -p "$old/logs"
cp "$shipped"/* "$old/"
printf 'changed settings\r\n' >"$old/aobj_options.cfg"
printf 'carer photo' >"$old/vellaro_big1.jpg"
printf '%s\r\n' "$old/big_top.mp3" "$old/vellaro_big1.jpg" >"$old/Mine.pln"
printf 'day' >"$old/logs/2026-12-01.txt"
# The program makes its cache folder once the move is over (this folder had no level cache).
start_installed "$work/old" "$work/old/cache/vellaro"
[ "$(cd "$user" && ls | sort | tr '\n' ' ')" = "Mine.pln aobj_options.cfg vellaro_big1.jpg " ] ||
  fail "after the upgrade the data folder holds: $(ls "$user")"
[ "$(cat "$user/aobj_options.cfg")" = "$(printf 'changed settings\r')" ] || fail "settings file changed"
[ "$(cat "$user/vellaro_big1.jpg")" = "carer photo" ] || fail "skin picture changed"
[ "$(cat "$user/Mine.pln")" = "$(printf '%s\r\n' "$shipped/big_top.mp3" "$old/vellaro_big1.jpg")" ] ||
  fail "the playlist does not name the shipped song: $(cat "$user/Mine.pln")"
cmp -s "$XDG_CONFIG_HOME/vellaro/vellaro.conf" "$shipped/vellaro.conf" || fail "vellaro.conf not moved"
[ "$(cat "$XDG_STATE_HOME/vellaro/logs/2026-12-01.txt")" = day ] || fail "the log not moved"

after=$(cd "$prefix" && find . | sort)
[ "$after" = "$before" ] || fail "the program wrote into its prefix:
$(diff <(echo "$before") <(echo "$after") || true)"
echo "installed $(echo "$expected" | wc -l) data files, desktop entry, metainfo, 8 icon sizes + SVG, man page; a new user's folder holds only playlists; the upgrade kept the carer's files"
