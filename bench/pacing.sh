#!/usr/bin/env bash
# Runs a dictation program RUNS times on the current X display: waits for its window,
# optionally sets the answer time with the keyboard, and lets the pacing probe press Start
# and time every step. Prints the probe's figures, each line prefixed with LABEL and the run.
#
#   pacing.sh PROBE LABEL RUNS PERIOD_SECONDS SLIDER_TO|- PROGRAM
set -euo pipefail
probe=$1 label=$2 runs=$3 period=$4 slider_to=$5 program=$6

for run in $(seq "$runs"); do
  "$program" >&2 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  xdotool windowfocus --sync "$window"
  # Lets the window settle: the first paint and the focus reaching the Start button.
  sleep 0.5
  if [ "$slider_to" != - ]; then
    # As a learner would: to the slider, to its minimum 2, up step by step, back to Start.
    xdotool key --delay 50 Tab Home
    for _ in $(seq 3 "$slider_to"); do xdotool key --delay 50 Right; done
    xdotool key --delay 50 shift+Tab
    sleep 0.2
  fi
  { "$probe" --window "$window" --period-ms $((period * 1000)) || echo "probe-status $?"; } | sed "s/^/$label $run /"
  status=0
  wait "$pid" || status=$?
  trap - EXIT
  echo "$label $run exit-status $status"
done
