#!/usr/bin/env bash
# Fails when a C++ file of the repo is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || true)
[ -z "$files" ] && files=$(find src tests tools -name '*.cpp' -o -name '*.h')
echo "$files" | xargs clang-format --dry-run --Werror
