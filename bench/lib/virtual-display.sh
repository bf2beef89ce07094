# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the bench scripts: starts a private Xvfb, points DISPLAY at it, and stops it
# when the calling script exits (stop_virtual_display, for a script that sets its own trap).
# A black root (-br) makes a freshly painted window stand out.
stop_virtual_display() {
  kill "$virtual_display_pid" 2>/dev/null || true
  rm -f "$virtual_display_number_file"
}
start_virtual_display() {
  virtual_display_number_file=$(mktemp)
  local number_file=$virtual_display_number_file
  # -noreset: a server left with no client resets and drops one still connecting.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
  virtual_display_pid=$!
  trap stop_virtual_display EXIT
  for _ in $(seq 200); do
    [ -s "$number_file" ] && break
    sleep 0.05
  done
  [ -s "$number_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
  DISPLAY=:$(head -n 1 "$number_file")
  export DISPLAY
}
