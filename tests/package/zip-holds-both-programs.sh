#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The Windows zip holds exactly the two program files.
#   zip-holds-both-programs.sh BUILD_DIR SYSTEM
# SYSTEM is the packages' system name, windows-x64 or windows-x86.
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" >/dev/null
names=$(unzip -Z1 "$out"/zapovik-*-"$2".zip | sort | tr '\n' ' ')
echo "zip holds: $names"
[ "$names" = "zapovik-fixed.exe zapovik.exe " ] || { echo "FAIL: expected the two .exe files" >&2; exit 1; }
