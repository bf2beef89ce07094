#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Samples the processor time of LAUNCHES launches of each program with perf, each ended
# 0.4 s after it starts (well after its first paint), and prints per program how many ms a
# launch spends in each start-up phase (see profile-phases.awk). Runs on the current display.
#
#   profile-startup.sh LAUNCHES LABEL=PROGRAM...
set -euo pipefail
launches=$1
shift
command -v perf >/dev/null || { echo "perf is missing: run scripts/install-deps.sh (linux-perf)" >&2; exit 1; }
here=$(dirname "$0")
samples=$(mktemp)
trap 'rm -f "$samples"' EXIT

for entry in "$@"; do
  label=${entry%%=*} program=${entry#*=}
  # DWARF call stacks: the system libraries keep no frame pointers. The inner shell
  # expands its own arguments, hence the single quotes.
  # shellcheck disable=SC2016
  perf record -q -e cpu-clock -F 10000 --call-graph dwarf,16384 -o "$samples" -- \
    sh -c 'for _ in $(seq "$1"); do timeout 0.4 "$2" || true; done' sh "$launches" "$program" >/dev/null 2>&1
  echo "$label, processor time per launch over $launches launches:"
  perf script -i "$samples" -F comm,period,ip,sym,dso 2>/dev/null | awk -v launches="$launches" -f "$here/profile-phases.awk"
  echo
done
