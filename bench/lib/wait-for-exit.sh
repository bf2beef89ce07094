# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that start a program in the background. wait_for_exit PID SECONDS
# waits for that child to end and returns its exit status; one still running after SECONDS
# is killed, and the status is 124, as timeout(1) gives.
wait_for_exit() {
  local pid=$1 tenths=0
  while kill -0 "$pid" 2>/dev/null; do
    tenths=$((tenths + 1))
    if [ "$tenths" -gt $(($2 * 10)) ]; then
      echo "process $pid still running after $2 s: stopped" >&2
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      return 124
    fi
    sleep 0.1
  done
  wait "$pid"
}
