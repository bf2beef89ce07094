#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Builds the web pages with Emscripten and runs their tests in headless Chromium: the
# stored window, whole dictations, the slider, closing at any step, the start-up errors.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web
cmake --build --preset web
ctest --preset web
