#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Builds the sources again, in another folder and later, as a check that a build is
# reproducible: a copy of the tracked files as they are now, built with PRESET and the first
# build's SOURCE_DATE_EPOCH, without tests, and only the TARGETs.
#   build-again.sh SOURCE-DIR BUILD-DIR PRESET NEW-DIR TARGET...
# The second build is NEW-DIR/src/build/PRESET.
set -euo pipefail
source_dir=$1
build=$2
preset=$3
new_dir=$4
shift 4

epoch=$(sed -n 's/^set(ENV{SOURCE_DATE_EPOCH} \([0-9]*\))$/\1/p' "$build/cpack-source-date-epoch.cmake")
[ -n "$epoch" ] || { echo "FAIL: no SOURCE_DATE_EPOCH in $build" >&2; exit 1; }
mkdir -p "$new_dir/src"
git -C "$source_dir" ls-files -z | (cd "$source_dir" && tar --null -T - -cf -) | tar -xf - -C "$new_dir/src"
cd "$new_dir/src"
export SOURCE_DATE_EPOCH=$epoch
cmake --preset "$preset" -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset "$preset" --target "$@" >/dev/null
