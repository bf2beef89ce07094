#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what is needed, builds everything, and runs every test: the Linux build, the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, the layout fuzzer,
# clang-tidy, the 64-bit ARM build under qemu-user, the Windows builds under Wine, and the
# web pages in Chromium, Firefox and WebKit.
#   test.sh --oldstable [builds|tests]: CI's lighter leg on Debian 12, where the sources are
#   tested whole on Debian 13 already: the install and the builds (builds): Linux with GCC 12,
#   the fuzzer with Clang 14, 32-bit ARM (the base of Raspberry Pi OS), 64-bit Windows, the
#   web pages with Emscripten 3.1.6; then the headless suites of each, the ARM build's tests
#   under qemu-user, and one whole dictation on each other platform, Qt on X11, Win32 under
#   Wine, the page in each engine (tests, which needs the builds). Both halves unless one is
#   named: CI builds beside Debian 13's leg, and tests after it. The sanitizers' and the
#   32-bit Windows builds use the same compilers as the default and the 64-bit Windows
#   builds, so they are left to Debian 13; each ARM build is made on one release only, the
#   32-bit one on Raspberry Pi OS's.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step says how long it took, so that a slow run shows where its time went.
timed() {
  local start=$SECONDS
  "$@"
  echo "test.sh: $* took $((SECONDS - start)) s" >&2
}

timed scripts/install-deps.sh

# On a CI machine of two processors, the tests that build the sources a second time to
# compare the bytes (label rebuild) would take the run past CI's time limit; every other
# machine runs them.
ctest_options=()
if [ "${CI:-}" = true ] && [ "$(nproc)" -le 2 ]; then
  echo "test.sh: $(nproc) processors: leaving out the tests that build everything again (label rebuild)" >&2
  ctest_options=(-LE rebuild)
fi

if [ "${1:-}" = --oldstable ]; then
  half=${2:-}
  if [ "$half" != tests ]; then
    for preset in default fuzz armhf windows web; do
      timed cmake --preset "$preset"
      timed cmake --build --preset "$preset"
    done
  fi
  if [ "$half" != builds ]; then
    timed ctest --preset default -j2 -L headless
    timed ctest --preset armhf -j2 "${ctest_options[@]}"
    timed ctest --preset windows -L headless
    timed ctest --preset web -L headless
    one_dictation='slider-runs-14s-at-its-stored-pace'
    timed ctest --preset default -R "^program/$one_dictation\$"
    timed ctest --preset windows -R "^win32/$one_dictation\$"
    timed ctest --preset web -R '^page/[a-z]+/dictation$'
  fi
  exit 0
fi

timed cmake --preset default
timed cmake --build --preset default
timed ctest --preset default -j2 "${ctest_options[@]}"

timed cmake --preset sanitize
timed cmake --build --preset sanitize
timed ctest --preset sanitize -j2

timed cmake --preset fuzz
timed cmake --build --preset fuzz
timed ctest --preset fuzz

timed scripts/lint.sh

timed cmake --preset arm64
timed cmake --build --preset arm64
timed ctest --preset arm64 -j2 "${ctest_options[@]}"

timed scripts/test-windows.sh "${ctest_options[@]}"
timed scripts/test-web.sh "${ctest_options[@]}"
