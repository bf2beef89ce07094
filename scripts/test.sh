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
#   Wine, the page of one file in each engine, opened as a file and served (tests, which
#   needs the builds). Both halves unless one is named: CI builds beside Debian 13's leg,
#   and tests after it; the ARM build's second build, which compares the bytes, is made
#   with the builds. The sanitizers' and the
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

if [ "${1:-}" = --oldstable ]; then
  half=${2:-}
  if [ "$half" != tests ]; then
    for preset in default fuzz armhf windows web; do
      timed cmake --preset "$preset"
      timed cmake --build --preset "$preset"
    done
    # The ARM build made again, to compare the bytes: it needs the processor, not the clock.
    timed ctest --preset armhf -L rebuild
  fi
  if [ "$half" != builds ]; then
    timed ctest --preset default -j2 -L headless
    timed ctest --preset armhf -j2 -LE rebuild
    timed ctest --preset windows -L headless
    timed ctest --preset web -L headless
    one_dictation='slider-runs-14s-at-its-stored-pace'
    timed ctest --preset default -R "^program/$one_dictation\$"
    timed ctest --preset windows -R "^win32/$one_dictation\$"
    timed ctest --preset web -R '^page/[a-z]+/whole-page$'
  fi
  exit 0
fi

# Every build first, at full speed; the suites need them all but the rebuilds' own.
for preset in default sanitize fuzz arm64 windows windows-x86 web; do
  timed cmake --preset "$preset"
  timed cmake --build --preset "$preset"
done

# aside NAME COMMAND...: runs the command beside what follows, its output kept until
# `collect NAME` prints it and gives its status.
work=$(mktemp -d)
finish() {
  local pid
  for pid in "$work"/*.pid; do [ -e "$pid" ] && kill "$(cat "$pid")" 2>/dev/null; done
  rm -rf "$work"
}
trap finish EXIT
aside() {
  local name=$1
  shift
  "$@" >"$work/$name.log" 2>&1 &
  echo $! >"$work/$name.pid"
}
collect() {
  local status=0
  wait "$(cat "$work/$1.pid")" || status=$?
  rm "$work/$1.pid"
  echo "test.sh: $1, beside the rest:" >&2
  cat "$work/$1.log"
  return "$status"
}

# The tests that build the sources again to compare the bytes (label rebuild) take minutes of
# processor and no clock: they run beside the rest at the processor's idle priority, which
# yields at once to anything else that wants to run, in the time that the timed suites leave
# idle. They read the first builds and make their own in folders of their own.
rebuild_each() {
  local preset
  for preset in default arm64 windows windows-x86 web; do
    timed chrt --idle 0 ctest --preset "$preset" -L rebuild || return
  done
}
# CTest lists a build's suites (DISCOVERY_MODE PRE_TEST) as it first starts there, writing
# the lists: each build's are written once here, before two CTests may start in one build.
for preset in default sanitize fuzz arm64 windows windows-x86 web; do
  ctest --preset "$preset" -N >/dev/null
done
aside rebuilds rebuild_each

timed ctest --preset default -j2 -LE rebuild
timed ctest --preset sanitize -j2
timed ctest --preset fuzz -j2
timed scripts/lint.sh
timed ctest --preset arm64 -j2 -LE rebuild
# Each platform's timed suites take turns among themselves, as two processors need them to;
# four or more have room for both platforms' at once.
if [ "$(nproc)" -ge 4 ]; then
  aside windows timed scripts/test-windows.sh -LE rebuild
  timed scripts/test-web.sh -LE rebuild
  collect windows
else
  timed scripts/test-windows.sh -LE rebuild
  timed scripts/test-web.sh -LE rebuild
fi
collect rebuilds
