#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Cross-builds the Windows programs and their tests with mingw-w64, for 64-bit Windows and
# for 32-bit Windows, prepares the Wine prefixes they run in, and runs them all under Wine:
# the component layer, the Win32 backend, the resources and imports of each program file,
# whole dictations on virtual displays, and the packages. The 32-bit build runs the cases
# its processor can change (tests/win32/CMakeLists.txt). Any arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in windows windows-x86; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  # The prefix is made as the build is configured; a removed one is made again here.
  cmake/wine-run.sh "build/$preset/wine-prefix"
  ctest --preset "$preset" "$@"
done
