#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the program, every shipped file, a valid desktop entry
# and metainfo file, the icons, the man page. The installed program then starts from the
# per-user directory, seeded from share/vellaro, and leaves the prefix as it was.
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

desktop-file-validate "$prefix/share/applications/vellaro.desktop" | grep -v '^.*: hint:' &&
  fail "desktop entry has errors or warnings"
grep -qx 'Categories=AudioVideo;Player;Accessibility;' "$prefix/share/applications/vellaro.desktop" ||
  fail "desktop entry's categories"
appstreamcli validate --no-net "$prefix/share/metainfo/vellaro.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "metainfo does not validate"; }

icons=$prefix/share/icons/hicolor
grep -q '<svg' "$icons/scalable/apps/vellaro.svg" || fail "no scalable icon"
for n in 16 22 24 32 48 64 128 256; do
  file "$icons/${n}x${n}/apps/vellaro.png" | grep -q "PNG image data, $n x $n," ||
    fail "icon ${n}x${n}: $(file "$icons/${n}x${n}/apps/vellaro.png")"
done

man -l "$prefix/share/man/man1/vellaro.1" 2>&1 | grep -q 'switch accessible music' ||
  fail "man page does not render"

# First start of the installed copy. The prefix stays writable on purpose: the installed layout,
# not the permissions, sends the program to the per-user directory.
export XDG_DATA_HOME=$work/data
export QT_QPA_PLATFORM="offscreen:configfile=$here/../support/screen-1024x768.json"
before=$(cd "$prefix" && find . | sort)
"$prefix/bin/vellaro" >"$work/app.log" 2>&1 &
app_pid=$!
user=$XDG_DATA_HOME/vellaro
for _ in $(seq 1 200); do
  [ -n "$(ls "$user"/*.pln 2>/dev/null)" ] && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
[ -n "$(ls "$user"/*.pln 2>/dev/null)" ] || fail "no starter playlists in $user"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""

for f in $expected; do cmp -s "$prefix/share/vellaro/$f" "$user/$f" || fail "$f not seeded"; done
[ -e "$user/vellaro" ] && fail "the program was copied into the user directory"
grep -q "^$user/Rain_Dance.mp3" "$user"/*.pln || fail "starter playlists do not point into $user"
after=$(cd "$prefix" && find . | sort)
[ "$after" = "$before" ] || fail "the program wrote into its prefix:
$(diff <(echo "$before") <(echo "$after") || true)"
echo "installed $(echo "$expected" | wc -l) data files, desktop entry, metainfo, 8 icon sizes + SVG, man page; seeded $user"
