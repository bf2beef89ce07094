#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# What scripts/run.sh installs on a plain Debian 13 and 12, against what it installed before
# it installed by job (everything the tests need): the packages, their download, and the
# time from nothing to zapovik built, each round in a fresh plain system of each release
# (scripts/plain-debian.sh, as root). The packages are downloaded once, by a first install of
# the test job that is not counted, so the times are apt's installing and the build, not the
# network's.
#   bench/install.sh [ROUNDS [TEST_ROUNDS]]   (3 of the run job, about 3 minutes each on 8
#                                            processors; 1 of the test job, about 7)
# PRIME=0 leaves out the first install, where a CI run has just downloaded every package;
# RELEASES ("trixie bookworm") the releases measured.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
test_rounds=${2:-1}
results=build/bench/results/$(date +%Y-%m-%d-%H%M%S)
mkdir -p "$results"
measure() { scripts/plain-debian.sh --release "$1" bash bench/install/one-job.sh "$2" 2>/dev/null | tail -1; }
for release in ${RELEASES:-trixie bookworm}; do
  [ "${PRIME:-1}" = 0 ] || measure "$release" test >/dev/null
  for round in $(seq "$rounds"); do
    echo "$release $(measure "$release" run)" | tee -a "$results/install.txt"
    if [ "$round" -le "$test_rounds" ]; then
      echo "$release $(measure "$release" test)" | tee -a "$results/install.txt"
    fi
  done
done
awk -f bench/lib/statistics.awk -f bench/install/summarize.awk "$results/install.txt"
