#!/usr/bin/env bash
# Runs a command with a private PulseAudio server that has one null sink, "testsink".
# Usage: with-sound-server.sh COMMAND [ARGS...]
# The command sees XDG_RUNTIME_DIR pointing at the server; VELLARO_TEST_SINK names the sink.
set -euo pipefail

runtime=$(mktemp -d /tmp/vellaro-pulse.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/state"
export PULSE_CONFIG_PATH="$runtime/config"
export VELLARO_TEST_SINK=testsink
unset PULSE_SERVER

pulse_pid=""
parec_pid=""
cleanup() {
  [ -n "$parec_pid" ] && kill -INT "$parec_pid" 2>/dev/null || true
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
  [ -n "$pulse_pid" ] && wait "$pulse_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Nothing from the default configuration, so every run starts from the same volumes.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  --log-level=error \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=testsink" \
  -L "module-always-sink" 2>"$runtime/pulse.log" &
pulse_pid=$!

for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "the test sound server did not start:" >&2
  cat "$runtime/pulse.log" >&2
  exit 1
fi
pactl set-default-sink testsink

# A null sink alone ends streams late; a live low-latency reader on its monitor keeps it exact.
parec -d testsink.monitor --latency-msec=20 >/dev/null 2>&1 &
parec_pid=$!
sleep 2

"$@"
