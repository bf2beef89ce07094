#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# What scripts/run.sh installs on a plain Debian 13 and 12, against what it installed before
# it installed by job (everything the tests need): the packages, their download, and the
# time from nothing to zapovik built, each round in a fresh plain system of each release
# (scripts/plain-debian.sh, as root), the two jobs interleaved. The packages are downloaded
# once, in a first round that is not counted, so the times are apt's installing and the
# build, not the network's.
#   bench/install.sh [ROUNDS]   (3 by default; about 6 minutes a round on 8 processors)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
results=build/bench/results/$(date +%Y-%m-%d-%H%M%S)
mkdir -p "$results"
for release in trixie bookworm; do
  for round in $(seq 0 "$rounds"); do
    for job in run test; do
      line=$(scripts/plain-debian.sh --release "$release" bash bench/install/one-job.sh "$job" 2>/dev/null | tail -1)
      [ "$round" -eq 0 ] || echo "$release $line" | tee -a "$results/install.txt"
    done
  done
done
awk -f bench/lib/statistics.awk -f bench/install/summarize.awk "$results/install.txt"
