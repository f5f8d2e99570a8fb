#!/usr/bin/env bash
# Runs the whole suite against a private sound server.
# Usage: run-tests.sh [BUILD_DIR] [JOBS] [more ctest arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
jobs=${2:-$(nproc)}
exec "$here/with-sound-server.sh" ctest --test-dir "$build" -j "$jobs" --output-on-failure "${@:3}"
