#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what is needed, builds everything, and runs every test: the Linux build, the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, the layout fuzzer,
# clang-tidy, the Windows builds under Wine, and the web pages in Chromium, Firefox and
# WebKit.
#   test.sh --oldstable: CI's lighter leg on Debian 12, where the sources are tested whole on
#   Debian 13 already: the install; the Linux build with GCC 12 and the fuzzer's with Clang
#   14; the 64-bit Windows build; the web pages with Emscripten 3.1.6; the headless suites of
#   each; and one whole dictation on each platform (Qt on X11, Win32 under Wine, the page in
#   each engine). The sanitizers' and the 32-bit Windows builds use the same compilers as the
#   default and the 64-bit Windows builds, so they are left to Debian 13.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step says how long it took, so that a slow run shows where its time went.
timed() {
  local start=$SECONDS
  "$@"
  echo "test.sh: $* took $((SECONDS - start)) s" >&2
}

timed scripts/install-deps.sh

if [ "${1:-}" = --oldstable ]; then
  one_dictation='slider-runs-14s-at-its-stored-pace'
  timed cmake --preset default
  timed cmake --build --preset default
  timed ctest --preset default -j2 -L headless
  timed ctest --preset default -R "^program/$one_dictation\$"
  timed cmake --preset fuzz
  timed cmake --build --preset fuzz
  timed cmake --preset windows
  timed cmake --build --preset windows
  timed ctest --preset windows -L headless
  timed ctest --preset windows -R "^win32/$one_dictation\$"
  timed cmake --preset web
  timed cmake --build --preset web
  timed ctest --preset web -L headless
  timed ctest --preset web -R '^page/[a-z]+/dictation$'
  exit 0
fi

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
