#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs a command that starts Windows programs under Wine on a virtual X display of its own.
# Wine's desktop takes the display of the first program of a Wine server, so the command
# waits for an earlier server of the prefix to end first, and for its own to end before the
# display goes.
#   on-display.sh PREFIX COMMAND [ARGS...]
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
wineserver -w
exec "$(dirname "$0")/../support/on-private-display.sh" bash -c '
  status=0
  "$@" || status=$?
  wineserver -w
  exit $status' on-display "$@"
