#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Cross-builds the Windows programs and their tests with mingw-w64, prepares the Wine prefix
# they run in, and runs them all under Wine: the component layer, the Win32 backend, the
# resources of each program file, and whole dictations on virtual displays.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset windows
cmake --build --preset windows
# The prefix is made as the build is configured; a removed one is made again here.
cmake/wine-run.sh build/windows/wine-prefix
ctest --preset windows
