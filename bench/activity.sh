#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Processor time and wake-ups of every thread of each program, ROUNDS times over,
# interleaved (one round runs every program once, in the order given). Each program is
# launched and, once its window is mapped and focused and has settled, left idle for
# IDLE_SECONDS; a dictation program (LABEL=PROGRAM@PERIOD) is then started with Space and
# measured from just before the key until just before it closes itself (7 × PERIOD less
# 0.3 s); a reference (LABEL=PROGRAM@-) is measured idle once more over each dictation
# length given in DICTATION_SECONDS, so both are measured over the same time.
#
#   activity.sh ROUNDS IDLE_SECONDS "DICTATION_SECONDS..." LABEL=PROGRAM@PERIOD|-...
# Prints "LABEL ROUND PHASE SECONDS TID NAME CPU_NS SLICES SWITCHES" per thread and phase
# (phase "idle", or "dictation"); bench/summarize-activity.awk makes the tables.
set -euo pipefail
rounds=$1 idle_seconds=$2
read -r -a dictation_lengths <<<"$3"
shift 3
source "$(dirname "$0")/lib/thread-counters.sh"
source "$(dirname "$0")/lib/wait-for-exit.sh"

# measure LABEL ROUND PHASE SECONDS PID [KEY]: the threads' activity over SECONDS from now,
# pressing KEY on the focused window first when given.
measure() {
  local label=$1 round=$2 phase=$3 seconds=$4 pid=$5 key=${6:-} before after
  before=$(thread_counters "$pid")
  [ -z "$key" ] || xdotool key "$key"
  sleep "$seconds"
  after=$(thread_counters "$pid")
  thread_activity "$before" "$after" | sed "s/^/$label $round $phase $seconds /"
}

for round in $(seq "$rounds"); do
  for entry in "$@"; do
    label=${entry%%=*} rest=${entry#*=}
    program=${rest%@*} period=${rest##*@}
    "$program" >&2 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    timeout 10 xdotool windowfocus --sync "$window"
    # As in pacing.sh: the first paint and the focus reaching the Start button.
    sleep 0.5
    measure "$label" "$round" idle "$idle_seconds" "$pid"
    if [ "$period" = - ]; then
      for seconds in "${dictation_lengths[@]}"; do
        measure "$label" "$round" idle "$seconds" "$pid"
      done
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    else
      measure "$label" "$round" dictation "$(awk -v t="$period" 'BEGIN { print 7 * t - 0.3 }')" "$pid" space
      wait_for_exit "$pid" 10
    fi
    trap - EXIT
    sleep 0.2
  done
done
