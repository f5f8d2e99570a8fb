#!/usr/bin/env bash
# The layer check catches a lower layer that reaches up in ways that compile: an include behind
# a definition the layer is built with (check-layers.sh), and a call declared by hand (the layer
# linked alone). The same fixture without them passes both, so the failures are the tricks'.
# Usage: test-tricks.sh CXX GENERATOR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cxx=$1
generator=$2
work=$3
fixture=$here/fixture

failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

configure() {
    rm -rf "$work/$1"
    cmake -S "$fixture" -B "$work/$1" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DTRICKS="$1" \
        >"$work/$1.log" 2>&1 || {
        cat "$work/$1.log"
        exit 1
    }
}

mkdir -p "$work"
configure OFF
cmake --build "$work/OFF" >"$work/OFF-build.log" 2>&1 || fail "the honest layers do not link alone"
"$here/check-layers.sh" "$cxx" "$work/OFF/layers" "$fixture" >"$work/OFF-check.log" 2>&1 ||
    fail "the honest layers fail the check: $(cat "$work/OFF-check.log")"

configure ON
if cmake --build "$work/ON" --target fixture_low_alone >"$work/ON-build.log" 2>&1; then
    fail "a call declared by hand into the layer above links"
elif ! grep -q "undefined reference to .topValue" "$work/ON-build.log"; then
    fail "the low layer alone fails to link, but not for the call up: $(cat "$work/ON-build.log")"
fi
if "$here/check-layers.sh" "$cxx" "$work/ON/layers" "$fixture" >"$work/ON-check.log" 2>&1; then
    fail "an include behind a definition passes the check"
elif ! grep -q "low/HiddenInclude.cpp: reaches top/Top.h" "$work/ON-check.log"; then
    fail "the check fails, but not on the hidden include: $(cat "$work/ON-check.log")"
fi

[ "$failures" -eq 0 ] && echo "both tricks are caught, and the honest layers pass"
[ "$failures" -eq 0 ]
