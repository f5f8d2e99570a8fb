#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each for SECONDS,
# starting from its committed seeds. Usage: run-fuzzers.sh SECONDS [BUILD_DIR]
# New inputs go to BUILD_DIR/corpus/<target>, never into fuzz/corpus. An input that breaks a
# target stops that target and is kept as BUILD_DIR/findings/<target>/crash-* (or timeout-*,
# leak-*): turn it into a case of the normal test suite, then fix the code.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:?usage: run-fuzzers.sh SECONDS [BUILD_DIR]}
build=${2:-$here/../build-fuzz}
jobs=${JOBS:-$(nproc)}

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >/dev/null
cmake --build "$build" -j "$jobs"

# A long run's memory stays flat only with a small quarantine (one input frees far less, so a use
# after free is still caught) and two-frame allocation stacks: ASan keeps every distinct stack,
# and the stacks through Qt, which keeps no frame pointers, are distinct nearly every time.
# With the defaults a run grows by up to 1 kB per input and meets libFuzzer's 2 GB limit within
# the hour. For the whole stacks of a finding, run the target on it with ASAN_OPTIONS unset.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=32:malloc_context_size=2:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

passed=0
failed=0
for seeds in "$here"/corpus/*/; do
  name=$(basename "$seeds")
  work=$build/corpus/$name
  findings=$build/findings/$name
  log=$build/fuzz_$name.log
  mkdir -p "$work" "$findings"
  # -timeout: one input that takes this long counts as a hang.
  if "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$name: no finding in $runs inputs, ${seconds} s; corpus $(ls "$work" | wc -l) inputs"
    passed=$((passed + 1))
  else
    echo "fuzz_$name: FINDING (log $log)"
    tail -n 60 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
