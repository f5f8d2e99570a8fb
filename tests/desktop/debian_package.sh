#!/usr/bin/env bash
# The Debian package CPack makes: its control file names the runtime packages, it holds the
# installed tree under /usr, it installs with dpkg into a scratch root, and apt resolves its
# dependencies by name as on a system with nothing installed.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work deb

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$work"/out/vellaro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single vellaro_*.deb: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vellaro ] || fail "package name $(field Package)"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//')
for p in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad \
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio timgm6mb-soundfont \
  espeak-ng-data libpulse0 libcdio19 libqt6charts6 fonts-liberation2 qt6-qpa-plugins qt6-wayland \
  libqt6widgets6 libqt6gui6 libqt6core6 libgstreamer1.0-0 libespeak-ng1; do
  grep -qx -- "$p" <<<"$depends" || fail "Depends lacks $p: $(field Depends)"
done

recommends=$(field Recommends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//')
grep -qx -- fonts-noto-cjk <<<"$recommends" || fail "Recommends lacks fonts-noto-cjk: $(field Recommends)"

listing=$(dpkg-deb -c "$deb")
contents=$(awk '{print $6}' <<<"$listing" | sed 's#^\./#/#')
for f in /usr/bin/vellaro /usr/share/applications/vellaro.desktop \
  /usr/share/metainfo/vellaro.metainfo.xml /usr/share/man/man1/vellaro.1 \
  /usr/share/icons/hicolor/scalable/apps/vellaro.svg /usr/share/icons/hicolor/48x48/apps/vellaro.png \
  /usr/share/vellaro/aobj_gong.wav /usr/share/vellaro/aobj_options.cfg \
  /usr/share/vellaro/vellaro_big1.jpg /usr/share/vellaro/Rain_Dance.mp3 \
  /usr/share/doc/vellaro/copyright; do
  grep -qx -- "$f" <<<"$contents" || fail "package lacks $f"
done
grep -q '\.pln$' <<<"$contents" && fail "package ships playlists"
grep -q '/share/vellaro/logs' <<<"$contents" && fail "package ships session logs"
grep -q '^-rw-r--r-- .* \./usr/share/doc/vellaro/copyright$' <<<"$listing" ||
  fail "copyright is not a plain file of mode 0644"
grep -qv -e '^/usr/' -e '^/$' <<<"$contents" && fail "files outside /usr: $(grep -v '^/usr/' <<<"$contents")"

# dpkg into an empty root: the dependencies are not there, which is what --force-depends is for.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg -i into a scratch root"; }
dpkg --root="$root" -s vellaro | grep -qx 'Status: install ok installed' || fail "not installed"
[ -x "$root/usr/bin/vellaro" ] || fail "no /usr/bin/vellaro in the scratch root"
cmp -s "$root/usr/share/vellaro/aobj_gong.wav" "$build/app/aobj_gong.wav" || fail "gong differs"

# The copyright file in the machine-readable format: a header paragraph naming the format, then
# Files paragraphs that each give Copyright and License, and a text for every licence named.
copyright=$root/usr/share/doc/vellaro/copyright
problems=$(awk '
  function close_paragraph() {
    if (n == 1 && !format) print "the first paragraph does not name the format"
    if (files && (!copyright || !license)) print "Files: " files " lacks Copyright or License"
    if (files && license && !text) named[license] = 1
    if (!files && license && n > 1) defined[license] = 1
    files = copyright = license = text = ""
  }
  /^$/ { if (open) close_paragraph(); open = 0; next }
  {
    if (!open) { n++; open = 1 }
    if (n == 1 && $0 ~ /^Format: .*\/copyright-format\/1\.0\/?$/) format = 1
    if ($0 ~ /^Files: /) files = substr($0, 8)
    if ($0 ~ /^Copyright: /) copyright = 1
    if ($0 ~ /^License: /) license = substr($0, 10)
    if ($0 ~ /^ /) text = 1
  }
  END {
    if (open) close_paragraph()
    for (l in named) if (!(l in defined)) print "no text for the licence " l
    if (n < 2) print "no Files paragraph"
  }' "$copyright")
[ -z "$problems" ] || fail "copyright: $problems"
grep -q '^Files: \*$' "$copyright" || fail "copyright has no paragraph for every file"

# apt as on a fresh system: every dependency must resolve by name from the package lists.
if [ -n "$(ls /var/lib/apt/lists/*_Packages* 2>/dev/null)" ]; then
  : >"$work/empty-status"
  apt-get -s -o Dir::State::status="$work/empty-status" install "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt cannot resolve the dependencies"; }
  for p in gstreamer1.0-libav timgm6mb-soundfont espeak-ng-data qt6-wayland fonts-noto-cjk vellaro; do
    grep -q "^Inst $p " "$work/apt.log" || fail "apt would not install $p"
  done
  apt_note="apt would pull $(grep -c '^Inst ' "$work/apt.log") packages"
else
  apt_note="no apt package lists here: dependency resolution not checked"
fi
echo "$(basename "$deb"): $(wc -l <<<"$contents") entries, installed in a scratch root; $apt_note"
