#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The start-up probe's figures for Windows programs under Wine, launched in turns as
# startup.sh launches them, in a prefix whose Wine is up all the while: its server stays, and
# a Windows process waits in it, so that each launch times the program's own start, not that
# of Wine's server and background processes, which are the same whatever the program.
#
#   wine-startup.sh PROBE ROUNDS PREFIX LABEL=PROGRAM.exe...
set -euo pipefail
probe=$1 rounds=$2 prefix=$3
shift 3
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$here/../cmake/wine-run.sh" "$prefix"
# As wine-run.sh runs programs, less its first start of Wine's background processes.
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
wineserver -p
# The waiting process reads a pipe that this script holds open until it ends.
mkfifo "$work/keep"
wine cmd.exe <"$work/keep" >/dev/null 2>&1 &
exec 8>"$work/keep"
sleep 3

# The probe finds the window by the process it started, so each launcher becomes the Wine
# loader of the program's own kind, which becomes the program. Debian's wine is the 32-bit
# loader, which would start a 64-bit program as a process of its own.
contenders=()
for entry in "$@"; do
  label=${entry%%=*} program=$(realpath "${entry#*=}")
  loader=wine
  if file -b "$program" | grep -q '^PE32+'; then loader=/usr/lib/wine/wine64; fi
  printf '#!/bin/sh\nexec %s "%s"\n' "$loader" "$program" >"$work/$label"
  chmod +x "$work/$label"
  contenders+=("$label=$work/$label")
done
"$here/startup.sh" "$probe" "$rounds" "${contenders[@]}"
