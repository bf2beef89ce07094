#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# clang-tidy's bugprone checks over the project's own sources that the default build compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' build/default/compile_commands.json |
  grep "^$root/" | grep -v "^$root/build/" | sort -u |
  xargs -P "$(nproc)" -n 4 clang-tidy -p build/default --quiet
