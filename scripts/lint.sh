#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# clang-tidy's bugprone checks over the project's own sources that the default build compiles.
#   lint.sh [BUILD_DIR]   (build/default unless given, e.g. a second release's own build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/default}
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
  grep "^$root/" | grep -v "^$root/build/" | sort -u |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet
