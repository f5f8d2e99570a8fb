#!/usr/bin/env bash
# Media files that only the robustness tests need: a movie container holding sound alone, and
# a long tone to take the sound server away from while it plays.
# Usage: make-robustness-fixtures.sh OUTDIR
set -euo pipefail
out=${1:?usage: make-robustness-fixtures.sh OUTDIR}
mkdir -p "$out"
cd "$out"
gst-launch-1.0 -q audiotestsrc wave=sine freq=440 volume=0.5 samplesperbuffer=441 \
  num-buffers=100 ! audioconvert ! audio/x-raw,format=S16LE ! avimux \
  ! filesink location=sound-only.avi >/dev/null
sox -q -n -r 44100 -c 2 -b 16 long-tone.wav synth 20 sine 440 vol 0.5
