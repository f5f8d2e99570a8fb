#!/usr/bin/env bash
# The Debian packages CPack makes: vellaro, whose control file names the runtime packages and
# vellaro-data at its own version, vellaro-data for every architecture with the shipped files,
# and the program's debug symbols. They hold the installed tree under /usr, install with dpkg
# into a scratch root, pass lintian with no error or warning, and apt resolves their
# dependencies by name as on a system with nothing installed.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work deb

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
one() {  # GLOB: the one file cpack made by that name
  local files=("$work"/out/$1)
  [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] || fail "no single $1: ${files[*]}"
  echo "${files[0]}"
}
deb=$(one 'vellaro_*.deb')
data=$(one 'vellaro-data_*_all.deb')
dbgsym=$(one 'vellaro-dbgsym_*.deb')

field() { dpkg-deb -f "$1" "$2"; }
names() { tr ',' '\n' | sed 's/^ *//; s/ *(.*//' | grep -v '^$' || true; }  # of a relation field
version=$(field "$deb" Version)
[ "$(field "$deb" Package)" = vellaro ] || fail "package name $(field "$deb" Package)"
[ "$(field "$data" Package)" = vellaro-data ] || fail "data package name $(field "$data" Package)"
[ "$(field "$data" Architecture)" = all ] || fail "vellaro-data is $(field "$data" Architecture)"
[ "$(field "$data" Version)" = "$version" ] || fail "vellaro-data is at $(field "$data" Version)"
[[ $version == *-* ]] || fail "version $version has no Debian revision"
newest=$(dpkg-parsechangelog -l "$(dirname "$0")/../../packaging/changelog" -S Version)
[ "$version" = "$newest" ] || fail "version $version is not the changelog's newest, $newest"
field "$deb" Depends | tr ',' '\n' | grep -qx " *vellaro-data (= $version)" ||
  fail "Depends lacks vellaro-data (= $version): $(field "$deb" Depends)"
depends=$(field "$deb" Depends | names)
for p in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad \
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio timgm6mb-soundfont \
  espeak-ng-data libpulse0 libcdio19 libqt6charts6 fonts-liberation2 qt6-qpa-plugins qt6-wayland \
  libqt6widgets6 libqt6gui6 libqt6core6 libgstreamer1.0-0 libespeak-ng1; do
  grep -qx -- "$p" <<<"$depends" || fail "Depends lacks $p: $(field "$deb" Depends)"
done
repeated=$(sort <<<"$depends" | uniq -d)
[ -z "$repeated" ] || fail "Depends names $repeated more than once"
field "$deb" Suggests | names | grep -qx fonts-noto-cjk || fail "Suggests lacks fonts-noto-cjk"
field "$deb" Depends | names | grep -qx fonts-noto-cjk && fail "fonts-noto-cjk in Depends"
field "$deb" Recommends | names | grep -qx fonts-noto-cjk && fail "fonts-noto-cjk in Recommends"

contents_of() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's#^\./#/#'; }
listing=$(dpkg-deb -c "$deb")
contents=$(contents_of "$deb")
data_contents=$(contents_of "$data")
for f in /usr/bin/vellaro /usr/share/applications/com.orvane.vellaro.desktop \
  /usr/share/metainfo/com.orvane.vellaro.metainfo.xml /usr/share/man/man1/vellaro.1.gz \
  /usr/share/icons/hicolor/scalable/apps/com.orvane.vellaro.svg \
  /usr/share/icons/hicolor/48x48/apps/com.orvane.vellaro.png \
  /usr/share/doc/vellaro/copyright /usr/share/doc/vellaro/changelog.Debian.gz; do
  grep -qx -- "$f" <<<"$contents" || fail "vellaro lacks $f"
done
for f in /usr/share/vellaro/aobj_gong.wav /usr/share/vellaro/aobj_options.cfg \
  /usr/share/vellaro/vellaro_big1.jpg /usr/share/vellaro/Rain_Dance.mp3 \
  /usr/share/vellaro/aobj_user_guide.htm /usr/share/doc/vellaro-data/copyright \
  /usr/share/doc/vellaro-data/changelog.Debian.gz; do
  grep -qx -- "$f" <<<"$data_contents" || fail "vellaro-data lacks $f"
done
grep -q '^/usr/share/vellaro/.' <<<"$contents" && fail "vellaro holds shipped data files"
grep -q '^/usr/bin/' <<<"$data_contents" && fail "vellaro-data holds a program"
grep -q '\.pln$' <<<"$data_contents" && fail "package ships playlists"
grep -q '/share/vellaro/logs' <<<"$data_contents" && fail "package ships session logs"
grep -q '^-rw-r--r-- .* \./usr/share/doc/vellaro/copyright$' <<<"$listing" ||
  fail "copyright is not a plain file of mode 0644"
grep -qv -e '^/usr/' -e '^/$' <<<"$contents$data_contents" && fail "files outside /usr"

# dpkg into an empty root: the dependencies are not there, which is what --force-depends is for.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$data" "$deb" "$dbgsym" \
  >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i into a scratch root"; }
for p in vellaro vellaro-data vellaro-dbgsym; do
  dpkg --root="$root" -s "$p" | grep -qx 'Status: install ok installed' || fail "$p not installed"
done
program=$root/usr/bin/vellaro
[ -x "$program" ] || fail "no /usr/bin/vellaro in the scratch root"
cmp -s "$root/usr/share/vellaro/aobj_gong.wav" "$build/app/aobj_gong.wav" || fail "gong differs"
man -l "$root/usr/share/man/man1/vellaro.1.gz" 2>&1 | grep -q '^OPTIONS' || fail "man page"

# An upgrade from the single package of 1.0.0, which held the shipped files itself: dpkg hands
# them to vellaro-data instead of refusing to overwrite them (with --auto-deconfigure, as apt
# runs it, for the Breaks that goes with the Replaces).
old=$work/old
mkdir -p "$old/DEBIAN" "$old/usr/share/vellaro" "$old/usr/bin"
printf 'Package: vellaro\nVersion: 1.0.0\nArchitecture: %s\nMaintainer: x <x@x.invalid>\nDescription: x\n' \
  "$(dpkg --print-architecture)" >"$old/DEBIAN/control"
cp "$build/app/aobj_gong.wav" "$old/usr/share/vellaro/"
: >"$old/usr/bin/vellaro"
dpkg-deb --root-owner-group -b "$old" "$work/old.deb" >/dev/null
upgraded=$work/upgraded
mkdir -p "$upgraded/var/lib/dpkg/info" "$upgraded/var/lib/dpkg/updates"
: >"$upgraded/var/lib/dpkg/status"
dpkg --root="$upgraded" --force-depends --force-script-chrootless -i "$work/old.deb" \
  >"$work/dpkg-old.log" 2>&1 || { cat "$work/dpkg-old.log" >&2; fail "dpkg -i of the old package"; }
dpkg --root="$upgraded" --force-depends --force-script-chrootless --auto-deconfigure \
  -i "$data" "$deb" \
  >"$work/dpkg-upgrade.log" 2>&1 || { cat "$work/dpkg-upgrade.log" >&2; fail "upgrade from 1.0.0"; }
dpkg --root="$upgraded" -S /usr/share/vellaro/aobj_gong.wav | grep -q '^vellaro-data:' ||
  fail "the gong does not belong to vellaro-data after the upgrade"

# Stripped, with its symbols in the -dbgsym package under its build id; hardened.
file "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file "$program")"
id=$(readelf -n "$program" | sed -n 's/.*Build ID: *//p')
[ -s "$root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] || fail "no debug symbols for $id"
# (Each read whole first: grep -q ending early would cut readelf off, failing the pipe.)
elf=$(readelf -hlW "$program")
grep -q 'Type: *DYN' <<<"$elf" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$elf" || fail "no read-only relocations"
grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -dW "$program")" || fail "not bound at start"
grep -q '__[a-z]*printf_chk@' <<<"$(readelf -sW --dyn-syms "$program")" || fail "no fortified calls"

# lintian as a Debian archive checks: not one error or warning.
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh test installs it)"
lintian --info --display-info --pedantic "$deb" "$data" "$dbgsym" >"$work/lintian.log" 2>&1 || true
if grep -q '^[EW]: ' "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  fail "lintian: errors or warnings"
fi
lintian_note="lintian: $(grep -c '^[IP]: ' "$work/lintian.log" || true) info or pedantic notes"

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
  apt-get -s -o Dir::State::status="$work/empty-status" install "$deb" "$data" \
    >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt cannot resolve the dependencies"; }
  for p in gstreamer1.0-libav timgm6mb-soundfont espeak-ng-data qt6-wayland vellaro vellaro-data; do
    grep -q "^Inst $p " "$work/apt.log" || fail "apt would not install $p"
  done
  apt_note="apt would pull $(grep -c '^Inst ' "$work/apt.log") packages"
else
  apt_note="no apt package lists here: dependency resolution not checked"
fi
grep -q '^Inst fonts-noto-cjk ' "$work/apt.log" 2>/dev/null && fail "a plain install pulls the CJK fonts"
echo "$(basename "$deb") and $(basename "$data"): $(wc -l <<<"$contents") + $(wc -l <<<"$data_contents") entries, installed in a scratch root; $lintian_note; $apt_note"
