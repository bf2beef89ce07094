#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs one whole dictation of a built program on the current X display, as a learner would:
# waits for its window, optionally sets the answer time with the keyboard, presses Start,
# and checks how and when the process ends.
#
#   run-dictation.sh --period SECONDS [--slider-to N] [--close-after SECONDS] [--before-start]
#                    [--junk-arguments] [--storm] [--close-tool PATH] -- PROGRAM [ARGS...]
# --junk-arguments gives the program arguments of every kind, which must change nothing.
# --storm floods the window with input: thousands of slider moves before Start (ending at
# --slider-to), Start pressed many times and held down, then keys for the slider after Start.
set -euo pipefail
source "$(dirname "$0")/../support/program-session.sh"

period=""
slider_to=""
close_after=""
before_start=false
storm=false
junk_arguments=()
close_tool=""
while [ $# -gt 0 ]; do
  case "$1" in
    --period) period=$2; shift 2 ;;
    --slider-to) slider_to=$2; shift 2 ;;
    --close-after) close_after=$2; shift 2 ;;
    --before-start) before_start=true; shift ;;
    --storm) storm=true; shift ;;
    --junk-arguments)
      junk_arguments=(--period 9 -platform none -style -display :99 $'\xff\xfe\xc3(' "$(head -c 100000 /dev/zero | tr '\0' x)")
      shift ;;
    --close-tool) close_tool=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
title='Диктант'

now() { date +%s.%N; }
seconds_since() { echo "$(now) - $1" | bc -l; }
fail() { echo "FAIL: $*" >&2; exit 1; }

"$@" "${junk_arguments[@]}" &
pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1) || fail "no window titled $title"
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.5

if [ -n "$slider_to" ]; then
  xdotool key --delay 50 Tab Home
  if $storm; then
    moves=()
    for _ in $(seq 1000); do moves+=(End Home); done
    xdotool key --delay 0 "${moves[@]}"
  fi
  for _ in $(seq 3 "$slider_to"); do xdotool key Right; done
  xdotool key --delay 50 shift+Tab
fi

close_request() {
  sleep "$close_after"
  "$close_tool" "$title" || fail "could not ask the window to close"
}

if $before_start; then
  started=$(now)
  close_request
else
  xdotool key space
  started=$(now)
  if $storm; then
    presses=()
    for _ in $(seq 50); do presses+=(space Return); done
    xdotool key --delay 0 "${presses[@]}"
    xdotool keydown space; sleep 1; xdotool keyup space
    xdotool key --delay 0 Tab End Right Right Prior Tab space
  fi
  [ -n "$close_after" ] && close_request
fi

limit=$(echo "7 * ${period:-8} + 15" | bc)
status=0
# It looks for the end every 50 ms: once a second would make the time seen up to a second late.
timeout "$limit" tail -s 0.05 --pid=$pid -f /dev/null || fail "still running after ${limit}s"
wait $pid || status=$?
pid=""
elapsed=$(seconds_since "$started")
echo "exit status $status after ${elapsed}s"
[ "$status" -eq 0 ] || fail "exit status $status"

# A close request ends it at once; otherwise it ends by itself seven periods after Start.
if [ -n "$close_after" ]; then
  expected=$close_after
else
  expected=$(echo "7 * $period" | bc)
fi
early=$(echo "$elapsed < $expected - 0.2" | bc -l)
late=$(echo "$elapsed > $expected + 1.5" | bc -l)
[ "$early" -eq 0 ] || fail "ended after ${elapsed}s, before ${expected}s"
[ "$late" -eq 0 ] || fail "ended after ${elapsed}s, expected ${expected}s"
echo "PASS: ended ${elapsed}s after the start, expected ${expected}s"
