#!/usr/bin/env bash
# The layer check catches a lower layer that reaches up in ways that compile: an include behind
# a definition the layer is built with and a call declared by hand into a higher folder of its
# own library (check-layers.sh), and a call declared by hand into a higher library (the library
# linked alone). The same fixture without them passes, so the failures are the tricks'.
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
cmake --build "$work/ON" --target fixture_low fixture_top >"$work/ON-objects.log" 2>&1 || {
    cat "$work/ON-objects.log"
    exit 1
}
if cmake --build "$work/ON" --target fixture_low_alone >"$work/ON-build.log" 2>&1; then
    fail "a call declared by hand into the layer above links"
elif ! grep -q "undefined reference to .topValue" "$work/ON-build.log"; then
    fail "the low layer alone fails to link, but not for the call up: $(cat "$work/ON-build.log")"
fi
if "$here/check-layers.sh" "$cxx" "$work/ON/layers" "$fixture" >"$work/ON-check.log" 2>&1; then
    fail "an include behind a definition and a call into the folder above pass the check"
else
    grep -q "low/HiddenInclude.cpp: reaches top/Top.h" "$work/ON-check.log" ||
        fail "the check fails, but not on the hidden include: $(cat "$work/ON-check.log")"
    grep -q "low/DeclaredFolderCall.cpp: calls midValue(), defined only in mid" \
        "$work/ON-check.log" ||
        fail "the check fails, but not on the call into mid: $(cat "$work/ON-check.log")"
fi

[ "$failures" -eq 0 ] && echo "the three tricks are caught, and the honest layers pass"
[ "$failures" -eq 0 ]
