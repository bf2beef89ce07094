#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs a test's command under a time limit of its own, a little inside CTest's, which ends a
# test without a word. A command still running at the limit first has every thread of every
# process it started shown as gdb sees it, so that a test that hangs says where; then they
# are all ended. Exits with the command's status, or 124 at the limit.
#   report-hang.sh SECONDS COMMAND [ARGS...]
set -uo pipefail
limit=$1
shift

# The command in a session of its own, so that what it starts is found by the session even
# where a parent has gone (a display server or Wine's that left its shell).
setsid "$@" &
command_pid=$!
sleeper=""
# Ended from outside (CTest stopped, Ctrl+C): the command's session is ended too, outside the
# terminal's process group as it is.
stop() {
  kill -TERM -- "-$command_pid" 2>/dev/null
  [ -z "$sleeper" ] || kill "$sleeper" 2>/dev/null
  exit "$1"
}
trap 'stop 143' TERM
trap 'stop 130' INT

# The processes of the command's session, and their descendants that left it.
processes() {
  ps -e -o pid=,ppid=,sid= | awk -v session="$command_pid" '
    { parent[$1] = $2; sid[$1] = $3 }
    END {
      for (pid in sid) if (sid[pid] == session) mine[pid] = 1
      do {
        added = 0
        for (pid in parent) if (!(pid in mine) && (parent[pid] in mine)) { mine[pid] = 1; added = 1 }
      } while (added)
      for (pid in mine) print pid
    }' | sort -n
}

sleep "$limit" &
sleeper=$!
# Whichever ends first: the command, or the limit.
wait -n -p ended "$command_pid" "$sleeper"
status=$?
if [ "$ended" = "$command_pid" ]; then
  kill "$sleeper" 2>/dev/null
  exit "$status"
fi

echo "report-hang: still running after $limit s: $*" >&2
echo "report-hang: the stacks of every process it started, then each is ended:" >&2
hung=$(processes)
for pid in $hung; do
  [ -d "/proc/$pid" ] || continue
  echo "=== process $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
  # One that gdb cannot attach to says so, and the rest are still shown.
  timeout 30 gdb -p "$pid" -batch -nx -q -ex 'set pagination off' -ex 'thread apply all bt' </dev/null 2>&1 |
    grep -v -e '^\[New LWP' -e '^\[Thread debugging' -e '^Using host libthread_db' >&2
done
# The test's own scripts get to stop what they started, and what stays is killed.
for pid in $hung; do kill -TERM "$pid" 2>/dev/null; done
sleep 2
for pid in $hung; do kill -KILL "$pid" 2>/dev/null; done
exit 124
