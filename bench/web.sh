#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Builds the web pages (web preset) and measures them in headless Chromium against a
# reference page: sizes, load time to the first painted window, pacing as painted.
#   bench/web.sh        (LOAD_ROUNDS, SLOW_ROUNDS, SLIDER_RUNS, FIXED_RUNS: see bench/web/run.mjs)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web --target zapovik zapovik-fixed >/dev/null
node bench/web/run.mjs
