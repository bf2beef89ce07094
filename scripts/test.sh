#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what is needed, builds everything, and runs every test: the Linux build, the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, the layout fuzzer,
# clang-tidy, the Windows build under Wine, and the web pages in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset default
cmake --build --preset default
ctest --preset default -j2

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j2

cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz

scripts/lint.sh
scripts/test-windows.sh
scripts/test-web.sh
