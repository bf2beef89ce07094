#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# On a plain system, before anything else is installed: the packages of one of
# scripts/install-deps.sh's jobs alone build what scripts/run.sh builds of it, and it starts.
#   job-alone.sh run   both desktop programs start, on Qt's offscreen platform (the run set has
#                      no display server), and are still running a few seconds later
#   job-alone.sh web   both pages and their code are served on 127.0.0.1
# It says how many packages the job installed, their download and how long each phase took
# (bench/README.md quotes them), and fails if a test's package came with them. CI runs it
# in its plain Debian 13 and 12 (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/../.."
job=${1:?run or web}
fail() { echo "job-alone.sh: FAIL: $*" >&2; exit 1; }
installed() { dpkg-query -W -f '${db:Status-Abbrev} ${Package}:${Architecture}=${Version}\n' | sed -n 's/^ii  *//p' | sort; }

before=$(mktemp); after=$(mktemp); log=$(mktemp)
pid=""
cleanup() {
  [ -z "$pid" ] || kill -- "-$pid" 2>/dev/null || true
  rm -f "$before" "$after" "$log"
}
trap cleanup EXIT
installed >"$before"
start=$SECONDS
scripts/install-deps.sh "$job"
installed >"$after"
mapfile -t new < <(comm -13 "$before" "$after")
bytes=0
if [ ${#new[@]} -gt 0 ]; then
  bytes=$(apt-cache show --no-all-versions "${new[@]}" 2>/dev/null | awk '/^Size:/ { s += $2 } END { print s + 0 }')
fi
echo "job-alone.sh: the $job job installed ${#new[@]} packages, $((bytes / 1000000)) MB to download, in $((SECONDS - start)) s" >&2

# No test's tools, nor the architecture that only the 32-bit Windows tests need.
[ -z "$(dpkg --print-foreign-architectures)" ] || fail "a foreign architecture was added: $(dpkg --print-foreign-architectures)"
for package in wine wine64 chromium firefox-esr xvfb googletest libgtest-dev npm; do
  ! grep -q "^$package:" "$after" || fail "the $job job installed $package, which only the tests need"
done

# runs PID PROGRAM: the process is PROGRAM, or, on a system of another architecture, the
# emulator that the kernel started for it (binfmt_misc), which has its path first.
runs() {
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$2" ] ||
    [ "$(realpath -m "$(tr '\0' '\n' <"/proc/$1/cmdline" 2>/dev/null | sed -n 2p)" 2>/dev/null)" = "$2" ]
}

# Starts a program as run.sh does, in its own process group, and waits for run.sh to have
# become it.
start_program() {
  local program=$1 built=$2
  local begun=$SECONDS
  setsid scripts/run.sh "$program" >"$log" 2>&1 &
  pid=$!
  until runs "$pid" "$built"; do
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "run.sh $program ended before it started $built"; }
    [ $((SECONDS - begun)) -lt 1200 ] || fail "run.sh $program had not started $built after 1200 s"
    sleep 0.2
  done
  echo "job-alone.sh: run.sh $program built and started it in $((SECONDS - begun)) s" >&2
}
stop_program() { kill -- "-$pid"; wait "$pid" 2>/dev/null || true; pid=""; }

case "$job" in
  run)
    for program in zapovik zapovik-fixed; do
      QT_QPA_PLATFORM=offscreen start_program "$program" "$PWD/build/run/app/$program"
      sleep 3
      kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "$program ended within 3 s of its start"; }
      stop_program
      echo "job-alone.sh: $program ran" >&2
    done ;;
  web)
    start_program web "$(readlink -f "$(command -v node)")"
    for _ in $(seq 50); do grep -q '^serving ' "$log" && break; sleep 0.2; done
    site=$(sed -n 's|^\(http://127\.0\.0\.1:[0-9]*/\)index\.html$|\1|p' "$log")
    [ -n "$site" ] || { cat "$log" >&2; fail "run.sh web printed no address of the site"; }
    # Node.js, which the web job brings, is the one client here.
    for file in index.html zapovik.html zapovik.wasm zapovik-fixed.html zapovik-fixed.wasm; do
      env -u NODE_EXTRA_CA_CERTS node -e 'fetch(process.argv[1]).then(async (r) => {
          const body = await r.arrayBuffer();
          if (!r.ok || body.byteLength === 0) { console.error(`${r.status} for ${process.argv[1]}`); process.exit(1); } })' \
        "$site$file" || fail "$site$file was not served"
    done
    echo "job-alone.sh: both pages and their code served at $site" >&2
    stop_program ;;
  *) fail "the job is run or web, not '$job'" ;;
esac
