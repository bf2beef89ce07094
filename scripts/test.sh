#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what is needed, builds everything, and runs every test: the Linux build, the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, the layout fuzzer,
# clang-tidy, the Windows build under Wine, and the web pages in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step says how long it took, so that a slow run shows where its time went.
timed() {
  local start=$SECONDS
  "$@"
  echo "test.sh: $* took $((SECONDS - start)) s" >&2
}

timed scripts/install-deps.sh

timed cmake --preset default
timed cmake --build --preset default
timed ctest --preset default -j2

timed cmake --preset sanitize
timed cmake --build --preset sanitize
timed ctest --preset sanitize -j2

timed cmake --preset fuzz
timed cmake --build --preset fuzz
timed ctest --preset fuzz

timed scripts/lint.sh
timed scripts/test-windows.sh
timed scripts/test-web.sh
