#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Launches each program in turn, ROUNDS times over (one round starts every program once,
# in the order given), and prints the start-up probe's figures, each line prefixed with
# the program's label and the round. A first round warms the caches and is not printed.
#
#   startup.sh PROBE ROUNDS LABEL=PROGRAM...
set -euo pipefail
probe=$1 rounds=$2
shift 2

for round in $(seq 0 "$rounds"); do
  for entry in "$@"; do
    label=${entry%%=*} program=${entry#*=}
    figures=$("$probe" -- "$program")
    [ "$round" -eq 0 ] || awk -v prefix="$label $round" '{ print prefix, $0 }' <<<"$figures"
    # Lets the server repaint the screen the window left before the next launch looks at it.
    sleep 0.2
  done
done
