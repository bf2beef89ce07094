#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Starts two programs side by side on the current display and, once both have been idle a
# second, prints the mappings (libraries, fonts, heap) where their resident memory differs
# most, from /proc/PID/smaps, in kB.
#
#   compare-memory.sh PROGRAM_A PROGRAM_B
set -euo pipefail
program_a=$1 program_b=$2

# Sums the Rss lines of each mapping per file (anonymous ones as [anon]), "kB name" per line.
resident_by_mapping() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "[anon]" : $6 }
       /^Rss:/ { rss[name] += $2 }
       END { for (name in rss) print name, rss[name] }' "/proc/$1/smaps" | sort
}

"$program_a" >&2 &
pid_a=$!
"$program_b" >&2 &
pid_b=$!
trap 'kill "$pid_a" "$pid_b" 2>/dev/null || true' EXIT
timeout 30 xdotool search --sync --onlyvisible --pid "$pid_a" >/dev/null
timeout 30 xdotool search --sync --onlyvisible --pid "$pid_b" >/dev/null
sleep 1

by_mapping=$(join -a 1 -a 2 -e 0 -o 0,1.2,2.2 <(resident_by_mapping "$pid_a") <(resident_by_mapping "$pid_b"))
printf "%8s %8s %8s  %s\n" "A kB" "B kB" "B-A" "mapping (A: $(basename "$program_a"), B: $(basename "$program_b"))"
awk '{ difference = $3 - $2; if (difference >= 64 || difference <= -64) printf "%8d %8d %8d  %s\n", $2, $3, difference, $1 }' \
  <<<"$by_mapping" | sort -k3,3nr
awk '{ a += $2; b += $3 } END { printf "%8d %8d %8d  all mappings\n", a, b, b - a }' <<<"$by_mapping"
