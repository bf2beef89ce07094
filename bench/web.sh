#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Builds the web site (web preset: both pages, their service worker) and measures it against
# a reference page, in headless Chromium, and for engines also in Firefox ESR and WebKitGTK:
#   bench/web.sh [sizes] [visits] [load] [pacing] [engines] [throttled]   (all by default)
#   sizes      files as served and compressed, the whole site                      (seconds)
#   visits     bytes and requests of each page alone, of a first visit with the service
#              worker, of a repeat visit with the server stopped (0) and back    (under 1 min)
#   load       navigation to the first painted window on 3 networks and Lighthouse's mobile run, against the reference
#              and the transfer's limit                                        (about 4 min)
#   pacing     each step painted against k x T in Chromium, beside the reference (about 5 min)
#   engines    the same in Chromium, Firefox ESR (also without the probe's frame loop) and
#              WebKitGTK                                                      (about 30 min)
#   throttled  the same in Chromium slowed down 4 and 6 times, beside unslowed (about 11 min)
# Run counts: LOAD_ROUNDS, SLOW_ROUNDS, SLIDER_RUNS, FIXED_RUNS, ENGINE_SLIDER_RUNS,
# ENGINE_FIXED_RUNS, ENGINES, ENGINES_WITHOUT_FRAMES, THROTTLED_SLIDER_RUNS,
# THROTTLED_FIXED_RUNS, THROTTLE_RATES, REFERENCE_PACING: see bench/web/run.mjs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web --target zapovik-web-site >/dev/null
node bench/web/run.mjs "$@"
