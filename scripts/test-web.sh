#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Builds the web pages with Emscripten and runs their tests in Chromium, Firefox and WebKit
# (the stored window, whole dictations, the slider, closing at any step, the start-up
# errors; phones and tablets, the site offline, its updates, a site copied in part, the zip,
# the policy, accessibility, the fonts and the weight, and the backend suite in Chromium),
# the zip built again and compared, the headless suites built to WebAssembly in Node.js, and
# clang-tidy's bugprone checks on the web backend with Emscripten's own flags. Any arguments
# go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web
cmake --build --preset web
ctest --preset web "$@"

# Only the backend's own headers are checked here: the component layer's are, in the
# default build.
mapfile -t emscripten_flags < <(em++ --cflags | tr ' ' '\n')
clang-tidy --quiet --header-filter='/components/web/' components/web/*.cpp -- "${emscripten_flags[@]}" -std=c++20 -I. -Ibuild/web/web-page -fexceptions
