#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, and only the missing ones.
# Usage: install-deps.sh run|test
set -euo pipefail

build_pkgs=(build-essential cmake pkg-config clang-format qt6-base-dev qt6-qpa-plugins
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libpulse-dev libespeak-ng-dev
  libfluidsynth-dev libmp3lame-dev)
run_pkgs=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio gstreamer1.0-alsa
  timgm6mb-soundfont espeak-ng-data fonts-liberation2 xdg-utils)
test_pkgs=(xvfb xauth xdotool pulseaudio pulseaudio-utils sox lame gstreamer1.0-tools
  clang libclang-rt-dev llvm)

want=("${build_pkgs[@]}" "${run_pkgs[@]}")
[ "${1:-run}" = test ] && want+=("${test_pkgs[@]}")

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
