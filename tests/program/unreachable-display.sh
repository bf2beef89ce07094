#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A display that is named but cannot be reached (a stale ssh forwarding, a compositor that
# has gone) gets one line that names what was tried and what to do, and exit status 1: no
# abort, no core dump.
#   unreachable-display.sh PROGRAM
set -euo pipefail
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# An X display number with no server behind it, locally or on loopback TCP.
number=4242
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done

# environment | words the line must hold
cases=(
  "DISPLAY=:$number|:$number"
  "DISPLAY=localhost:$number.0|localhost:$number.0"
  "QT_QPA_PLATFORM=xcb DISPLAY=:$number|:$number"
  "WAYLAND_DISPLAY=gone-compositor|$runtime/gone-compositor"
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=gone-compositor|$runtime/gone-compositor"
  "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$runtime/gone DISPLAY=:$number|$runtime/gone :$number"
)
failures=0
for entry in "${cases[@]}"; do
  settings=${entry%%|*}
  read -ra expected <<<"${entry#*|}"
  status=0
  # shellcheck disable=SC2086 # the settings are words for env
  errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" $settings timeout 20 "$program" 2>&1 >/dev/null) || status=$?
  problem=""
  [ "$status" -eq 1 ] || problem="exit status $status, expected 1"
  [ "$(printf '%s\n' "$errors" | grep -c .)" -eq 1 ] || problem="${problem:+$problem; }not one line"
  for word in "${expected[@]}" "desktop session"; do
    grep -qF -- "$word" <<<"$errors" || problem="${problem:+$problem; }does not name $word"
  done
  if [ -n "$problem" ]; then
    echo "FAIL [$settings]: $problem: $errors" >&2
    failures=$((failures + 1))
  else
    echo "ok   [$settings]: $errors"
  fi
done
[ "$failures" -eq 0 ] || exit 1
