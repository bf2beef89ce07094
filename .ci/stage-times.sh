#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Where a CI run's time went, from its legs' logs: a table of every stage that said how long
# it took ("NAME: STAGE took N s", as scripts/test.sh and scripts/plain-debian.sh say it), and
# the twenty longest tests of all, each with its build (from CTest's "Test project" line).
#   stage-times.sh LEG=LOG...
set -euo pipefail
echo "ci: the stages, in seconds:"
printf '| %-9s | %-66s | %6s |\n' leg stage seconds
for leg_log in "$@"; do
  leg=${leg_log%%=*} log=${leg_log#*=}
  sed -n 's/^\([a-z0-9.-]*\): \(.*\) took \([0-9][0-9]*\) s$/\1: \2\t\3/p' "$log" |
    while IFS=$'\t' read -r stage seconds; do printf '| %-9s | %-66.66s | %6s |\n' "$leg" "$stage" "$seconds"; done
done
# The first twenty are taken by awk, which reads the rest too: head would leave sort writing
# into a closed pipe, which pipefail makes the script's failure, and the run's, one run in three.
echo "ci: the twenty longest tests:"
for leg_log in "$@"; do
  leg=${leg_log%%=*} log=${leg_log#*=}
  awk -v leg="$leg" '
    /^Test project / { n = split($3, parts, "/"); build = parts[n] }
    / Test +#[0-9]+: / && / sec$/ {
      name = $0; sub(/.* Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
      printf "%s\t%s\t%s/%s\n", $(NF - 1), leg, build, name
    }' "$log"
done | sort -t$'\t' -k1,1 -rn | awk 'NR <= 20' |
  while IFS=$'\t' read -r seconds leg test; do printf '| %-9s | %-66.66s | %6s |\n' "$leg" "$test" "$seconds"; done
