#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and --version answer on
# standard output with status 0, anything else is refused with the usage and status 2, and none
# of them touches the application directory.
# Usage: e2e_command_line.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
make_work e2e-command-line
cp "$program" "$work/vellaro"

# arguments | status | stream that holds the answer | words it holds
cases=(
  "--help|0|out|Usage: vellaro [OPTION]"
  "-h|0|out|--version"
  "--version|0|out|vellaro @VERSION@"
  "-V|0|out|vellaro @VERSION@"
  "--bogus|2|err|unknown option '--bogus'"
  "-x --help|2|err|unknown option '-x'"
  "song.mp3|2|err|unexpected argument 'song.mp3'"
  "-platform|2|err|option '-platform' needs a value"
)
version=$(sed -n 's/^project(vellaro VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
for case in "${cases[@]}"; do
  IFS='|' read -r args status stream words <<<"$case"
  words=${words//@VERSION@/$version}
  rc=0
  # shellcheck disable=SC2086  # the arguments split on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" "$work/vellaro" $args \
    >"$work/out" 2>"$work/err" </dev/null || rc=$?
  [ "$rc" -eq "$status" ] || fail "$args: status $rc, not $status ($(cat "$work/err"))"
  grep -qF -- "$words" "$work/$stream" || fail "$args: std$stream lacks '$words': $(cat "$work/$stream")"
  other=err; [ "$stream" = err ] && other=out
  [ -s "$work/$other" ] && fail "$args: std$other is not empty: $(cat "$work/$other")"
  [ "$status" -eq 2 ] && { grep -qF 'Usage: vellaro' "$work/err" || fail "$args: no usage"; }
  [ -e "$work/home" ] && fail "$args: wrote into the home folder"
  echo "$args: status $rc"
done
