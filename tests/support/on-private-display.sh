#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own (1280 × 1024), stopped when it ends.
# Xvfb picks the display number itself: two `xvfb-run -a` started at once can both pick the
# same free number, and the command of the one whose server lost finds no display at all.
# -noreset, as a desktop's: the program checks the display with a connection it hangs up at
# once, and a server left with no client resets, dropping a client that was still connecting
# (xdotool's "Can't open display" in 10 of 400 such starts; none with -noreset).
#   on-private-display.sh COMMAND [ARGS...]
set -euo pipefail
dir=$(mktemp -d)
xvfb=""
stop() {
  [ -z "$xvfb" ] || { kill "$xvfb" && wait "$xvfb"; } 2>/dev/null || true
  rm -rf "$dir"
}
trap stop EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$dir/display" ] || ! kill -0 "$xvfb" 2>/dev/null && break
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$dir/log")" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
