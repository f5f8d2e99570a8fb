#!/usr/bin/env bash
# Runs the whole suite of a build made with -fsanitize=address,undefined against the private
# sound server; any sanitizer report fails its test. Usage: run-tests.sh BUILD_DIR [JOBS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# intercept_tls_get_addr=0: GCC 12's runtime takes a malloc'd thread-local block that happens to
# sit at a certain page offset for an old glibc header and reads a bogus range from it, and the
# leak check's tracer then dies on a signal 11 after a test passed.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$here/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The benchmarks measure speed, which the sanitizers change: they run in the normal build only.
exec "$here/../run-tests.sh" "${1:-build-asan}" "${2:-$(nproc)}" -LE bench
