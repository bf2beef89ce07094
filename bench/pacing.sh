#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs a dictation program RUNS times on the current X display: waits for its window,
# optionally sets the answer time with the keyboard, and lets the pacing probe press Start
# and time every step. Prints the probe's figures, each line prefixed with LABEL and the run.
#
#   pacing.sh PROBE LABEL RUNS PERIOD_SECONDS SLIDER_TO|- PROGRAM [ARGS...]
# With PACING_WINDOW_TITLE set, the window is the one of that title, and a frame around it
# (Wine draws its own when there is no window manager) is told from its size: the client
# area is 500×148, with equal borders left, right and below and the title bar above.
# With PACING_DPI set, the window shows its layout scaled from 96 to that many dots per inch.
# With PACING_SCREENSHOT set to a file name, the screen is saved there before the first
# Start, to check where the client area is. PACING_FIRST_RUN (1) numbers the first run, for
# runs of one label interleaved with others.
set -euo pipefail
source "$(dirname "$0")/lib/wait-for-exit.sh"
probe=$1 label=$2 runs=$3 period=$4 slider_to=$5
shift 5
title=${PACING_WINDOW_TITLE:-}
dpi=${PACING_DPI:-96}
# As the Windows build scales its stored 96-dpi sizes, rounding as MulDiv does.
client_width=$(((500 * dpi + 48) / 96)) client_height=$(((148 * dpi + 48) / 96))

first_run=${PACING_FIRST_RUN:-1}
for run in $(seq "$first_run" $((first_run + runs - 1))); do
  "$@" >&2 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  if [ -n "$title" ]; then
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    border=$(((WIDTH - client_width) / 2))
    offset=$border,$((HEIGHT - client_height - border))
    timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  else
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    offset=0,0
    timeout 10 xdotool windowfocus --sync "$window"
  fi
  # Lets the window settle: the first paint and the focus reaching the Start button.
  sleep 0.5
  if [ "$slider_to" != - ]; then
    # As a learner would: to the slider, to its minimum 2, up step by step, back to Start.
    xdotool key --delay 50 Tab Home
    for _ in $(seq 3 "$slider_to"); do xdotool key --delay 50 Right; done
    xdotool key --delay 50 shift+Tab
    sleep 0.2
  fi
  if [ "$run" = "$first_run" ] && [ -n "${PACING_SCREENSHOT:-}" ]; then
    import -window root "$PACING_SCREENSHOT"
    echo "$label $run client-offset $offset"
  fi
  { "$probe" --window "$window" --period-ms $((period * 1000)) --client-offset "$offset" --dpi "$dpi" || echo "probe-status $?"; } |
    sed "s/^/$label $run /"
  status=0
  # The probe ends with the program's last step; the program closes itself right after.
  wait_for_exit "$pid" $((7 * period + 15)) || status=$?
  trap - EXIT
  echo "$label $run exit-status $status"
done
