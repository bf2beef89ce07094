#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Inside a plain system (bench/install.sh): installs one job of scripts/install-deps.sh and
# builds zapovik as scripts/run.sh does, and prints one line of what that took:
#   JOB PACKAGES BYTES INSTALL_SECONDS BUILD_SECONDS
# The test job is what scripts/run.sh installed before it installed by job: everything, then
# zapovik built with the default preset, whose tests need it.
set -euo pipefail
cd "$(dirname "$0")/../.."
job=$1
case "$job" in
  run) preset=run ;;
  test) preset=default ;;
  *) echo "one-job.sh: the job is run or test, not '$job'" >&2; exit 2 ;;
esac
installed() { dpkg-query -W -f '${db:Status-Abbrev} ${Package}:${Architecture}=${Version}\n' | sed -n 's/^ii  *//p' | sort; }
before=$(installed)
start=$(date +%s.%N)
scripts/install-deps.sh "$job" >/dev/null 2>&1
installed_at=$(date +%s.%N)
mapfile -t new < <(comm -13 <(echo "$before") <(installed))
bytes=$(apt-cache show --no-all-versions "${new[@]}" 2>/dev/null | awk '/^Size:/ { s += $2 } END { print s + 0 }')
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target zapovik >/dev/null
built_at=$(date +%s.%N)
awk -v job="$job" -v packages=${#new[@]} -v bytes="$bytes" -v start="$start" -v installed="$installed_at" -v built="$built_at" \
  'BEGIN { printf "%s %d %d %.1f %.1f\n", job, packages, bytes, installed - start, built - installed }'
