#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A program that hangs on purpose, started by a shell as a test's script would start it,
# under report-hang.sh with a short limit: the report holds both its threads' stacks, by
# their functions' names, and the shell's; both are ended, and the status says so.
#   report-hang-test.sh REPORT_HANG HANGING_PROGRAM
set -uo pipefail
report_hang=$1 program=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }

start=$SECONDS
"$report_hang" 2 bash -c '"$1" & wait' hang "$program" >"$log" 2>&1
status=$?
took=$((SECONDS - start))

[ "$status" -eq 124 ] || fail "report-hang.sh exited with $status, not 124"
grep -q "still running after 2 s" "$log" || fail "the report does not say what hung"
for function in waitForAWordThatNeverComes waitForTheThreadThatWaits; do
  grep -q "in .*$function" "$log" || fail "the report has no frame of $function"
done
grep -q "=== process [0-9]*: bash -c" "$log" || fail "the report has no stack of the shell that started it"
! pgrep -f "^$program\$" >/dev/null || fail "the program still runs after the report"
# The stacks and the ends take seconds, not CTest's whole margin.
[ "$took" -lt 40 ] || fail "the report took $took s"
echo "PASS: the report shows both threads and the shell in $took s"
