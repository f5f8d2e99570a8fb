#!/usr/bin/env bash
# Runs a command with a private PulseAudio server that has one null sink, "testsink".
# Usage: with-sound-server.sh COMMAND [ARGS...]
# The command sees XDG_RUNTIME_DIR pointing at the server; VELLARO_TEST_SINK names the sink.
set -euo pipefail
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/lib.sh"
make_work pulse
use_runtime_dir "$work"
sink=testsink
export VELLARO_TEST_SINK=$sink
start_sound_server

# A null sink alone ends streams late; a live low-latency reader on its monitor keeps it exact.
parec -d "$sink.monitor" --latency-msec=20 >/dev/null 2>&1 &
parec_pid=$!
sleep 2

"$@"
