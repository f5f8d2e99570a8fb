#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, and only the missing ones.
# Usage: install-deps.sh run|test|bench|dev   (dev: also the tools for looking at the program)
set -euo pipefail

build_pkgs=(build-essential cmake pkg-config clang-format qt6-base-dev qt6-qpa-plugins
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libpulse-dev libespeak-ng-dev
  libfluidsynth-dev libmp3lame-dev libcdio-dev libevdev-dev libxcb1-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
  dpkg-dev file)
run_pkgs=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio gstreamer1.0-alsa
  timgm6mb-soundfont espeak-ng-data fonts-liberation2 xdg-utils qt6-wayland libqt6charts6 libevdev2)
test_pkgs=(xvfb xauth xdotool pulseaudio pulseaudio-utils sox lame gstreamer1.0-tools
  desktop-file-utils appstream man-db weston dbus at-spi2-core python3-pyatspi lintian orca
  clang libclang-rt-dev llvm openbox x11-utils)
# The benchmarks' reference players (mpv, VLC) and profilers, and the headers of their X damage
# listener; the suite runs the benchmarks' quick mode.
bench_pkgs=(mpv vlc-bin vlc-plugin-base vlc-plugin-video-output linux-perf valgrind
  libxdamage-dev libxtst-dev)
dev_pkgs=(imagemagick)

want=("${build_pkgs[@]}" "${run_pkgs[@]}")
case ${1:-run} in
  test | bench) want+=("${test_pkgs[@]}" "${bench_pkgs[@]}") ;;
  dev) want+=("${test_pkgs[@]}" "${bench_pkgs[@]}" "${dev_pkgs[@]}") ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
