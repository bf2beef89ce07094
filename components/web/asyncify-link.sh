#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs a web program's link (its launcher: the link command follows) and fails it where
# Asyncify's list of the functions that wait (ASYNCIFY_ONLY, CMakeLists.txt) names one the
# program does not have: a renamed function would leave its wait without a stack to keep,
# and the list that kept the .wasm small would then be wrong with only a warning.
set -uo pipefail
said=$(mktemp)
trap 'rm -f "$said"' EXIT
"$@" 2>"$said"
status=$?
cat "$said" >&2
if grep -q 'Asyncify onlylist contained a non-' "$said"; then
  echo "error: a function of ASYNCIFY_ONLY (components/web/CMakeLists.txt) is not in the program: renamed?" >&2
  exit 1
fi
exit "$status"
