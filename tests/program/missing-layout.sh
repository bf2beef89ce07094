#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A program that lacks its stored layout must say so in one line, in Ukrainian, and show no window.
#   missing-layout.sh PROGRAM [ARGS...]   (a Windows one through its runner: wine-run.sh PREFIX PROGRAM)
set -euo pipefail
# A desktop session provides this; without it Qt warns on stderr.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
status=0
errors=$(timeout 20 "$@" 2>&1 >/dev/null) || status=$?
echo "exit status $status: $errors"
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "FAIL: expected a failure exit, got $status" >&2; exit 1; }
[ "$(printf '%s\n' "$errors" | grep -c .)" -eq 1 ] || { echo "FAIL: expected one line of error" >&2; exit 1; }
# In Ukrainian, as the window speaks, with the technical reason after it.
expected='zapovik-without-layout: не вдалося запустити диктант: form resource TFORM1 not found'
[ "$(tr -d '\r' <<<"$errors")" = "$expected" ] || { echo "FAIL: expected: $expected" >&2; exit 1; }
