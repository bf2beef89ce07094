# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Sourced by the desktop tests: pieces of a private desktop session, each started by the
# test on a display or socket of its own and stopped when the test exits.

session_dir=$(mktemp -d)
chmod 700 "$session_dir"
session_pids=()
stop_session() {
  local pid
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$session_dir"
}
trap stop_session EXIT
# What a desktop session provides; the session's own settings stay out of the user's.
export XDG_RUNTIME_DIR=$session_dir/runtime XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

fail() { echo "FAIL: $*" >&2; exit 1; }

# layout_number LAYOUT OBJECT PROPERTY: a whole-number property of one object of a stored
# layout (window/*.layout), so that the tests check the window against the layout it is
# built from, not against numbers of their own. Fails where the object has no such property.
layout_number() {
  awk -v object="$2:" -v property="$3" '
    $1 == "object" { open[++depth] = $2 }
    $1 == "end" { depth-- }
    open[depth] == object && $1 == property && $2 == "=" { print $3; found = 1; exit }
    END { exit !found }' "$1" || fail "no $3 of $2 in $1"
}

# check WHAT COMMAND...: runs one check of many, says ok or FAIL, and counts the failures.
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what" >&2; failures=$((failures + 1)); fi
}

# wait_for SECONDS COMMAND...: retries the command every 50 ms until it succeeds.
wait_for() {
  local deadline
  deadline=$(($(date +%s%N) + ${1%.*} * 1000000000))
  shift
  until "$@" 2>/dev/null; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# start_xvfb: a private X server; Xvfb picks a free display number itself. Like a desktop
# session's, it keeps its resources (Xft.dpi) when no client is connected.
start_xvfb() {
  local number_file=$session_dir/display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" 2>"$session_dir/xvfb.log" &
  session_pids+=($!)
  wait_for 10 test -s "$number_file" || fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
  DISPLAY=:$(head -n 1 "$number_file")
  export DISPLAY
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# start_openbox: Debian's openbox with its stock configuration, managing the display.
start_openbox() {
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_pids+=($!)
  wait_for 10 window_manager_running || fail "openbox did not start: $(cat "$session_dir/openbox.log")"
}

# start_weston [OPTIONS...]: a headless Weston with the CPU renderer, so that what it
# shows can be read back; WAYLAND_DISPLAY names its socket.
start_weston() { start_weston_on headless-backend.so "$@"; }

# start_weston_on BACKEND [OPTIONS...]: the same on another of Weston's backends;
# x11-backend.so shows its screen in a window on DISPLAY, and takes the pointer from there.
start_weston_on() {
  local backend=$1
  shift
  WAYLAND_DISPLAY=zapovik-test-$$
  weston --backend="$backend" --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --log="$session_dir/weston.log" "$@" >/dev/null 2>&1 &
  session_pids+=($!)
  wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$session_dir/weston.log")"
  export WAYLAND_DISPLAY
}

# start_program PROGRAM [ARGS...]: starts it in the background; program_pid is its process.
start_program() {
  "$@" 2>"$session_dir/program.log" &
  program_pid=$!
  session_pids+=("$program_pid")
}

# exits_within SECONDS: waits for the program to end by itself; exit_status is its status.
# shellcheck disable=SC2034 # exit_status is read by the tests
exits_within() {
  exit_status=0
  timeout "$1" tail -s 0.05 --pid="$program_pid" -f /dev/null || return 1
  wait "$program_pid" || exit_status=$?
}
