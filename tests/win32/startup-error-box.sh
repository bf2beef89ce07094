#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A Windows program that cannot start says why in a message box with the error icon, in the
# same one line, in Ukrainian, that it writes to stderr; Enter closes the box, and the process exits 1.
#   startup-error-box.sh TITLE CHECK-COMMAND... -- PROGRAM-COMMAND...
# TITLE is the box's title, CHECK-COMMAND runs the Windows checker, PROGRAM-COMMAND the program.
set -euo pipefail
title=$1
shift
check=()
while [ "$1" != -- ]; do check+=("$1"); shift; done
shift
fail() { echo "FAIL: $*" >&2; exit 1; }

errors=$(mktemp)
pid=""
cleanup() {
  rm -f "$errors"
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
}
trap cleanup EXIT
"$@" 2>"$errors" >/dev/null &
pid=$!

seen=$("${check[@]}" message-box "$title" | tr -d '\r') || fail "no message box titled $title"
echo "$seen"
line=$(tr -d '\r' <"$errors")
echo "stderr: $line"
[ "$(printf '%s\n' "$line" | grep -c .)" -eq 1 ] || fail "expected one line on stderr"
expected="$title: не вдалося запустити диктант: form resource TFORM1 not found"
[ "$line" = "$expected" ] || fail "expected: $expected"
[ "$(sed -n 's/^Text=//p' <<<"$seen")" = "$line" ] || fail "the box does not say what stderr says"
red=$(sed -n 's/^IconRedPercent=//p' <<<"$seen")
[ "${red:-0}" -ge 20 ] || fail "the box shows no error icon (${red:-no} % of its icon is red)"

kill -0 $pid 2>/dev/null || fail "the program ended with its box still up"
box=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1) || fail "the box has no window on the display"
timeout 10 xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
xdotool key Return
status=0
timeout 20 tail -s 0.05 --pid=$pid -f /dev/null || fail "Enter did not close the box"
wait $pid || status=$?
pid=""
echo "exit status $status"
[ "$status" -eq 1 ] || fail "expected exit status 1, got $status"
