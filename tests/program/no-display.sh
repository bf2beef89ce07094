#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Without a display the program says so in one line, in Ukrainian first, and how to run it
# under a virtual one.
set -euo pipefail
program=$1
status=0
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" 2>&1 >/dev/null) || status=$?
echo "exit status $status: $errors"
[ "$status" -eq 1 ] || { echo "FAIL: expected exit status 1, got $status" >&2; exit 1; }
[ "$(printf '%s\n' "$errors" | grep -c .)" -eq 1 ] || { echo "FAIL: expected one line" >&2; exit 1; }
grep -q 'xvfb-run' <<<"$errors" || { echo "FAIL: the message does not mention xvfb-run" >&2; exit 1; }
# Ukrainian first, as the window speaks; the technical reason after it.
lead="$(basename "$program"): не вдалося запустити диктант: no display to show the window on: "
[[ $errors == "$lead"* ]] || { echo "FAIL: the line does not begin: $lead" >&2; exit 1; }
