#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Builds the sources again, in another folder and later: a copy of the tracked files as they
# are now (of the whole tree less what .gitignore names, where it is no git checkout), built
# with PRESET, the first build's SOURCE_DATE_EPOCH and any cache settings given first, without
# tests, and only the TARGETs. The reproducibility checks compare it with the first build; the
# lintian check packs one that is given a homepage.
#   build-again.sh [-DNAME=VALUE...] SOURCE-DIR BUILD-DIR PRESET NEW-DIR TARGET...
# The second build is NEW-DIR/src/build/PRESET.
set -euo pipefail
settings=()
while [[ $1 == -D* ]]; do
  settings+=("$1")
  shift
done
source_dir=$1
build=$2
preset=$3
new_dir=$4
shift 4

epoch=$(sed -n 's/^set(ENV{SOURCE_DATE_EPOCH} \([0-9]*\))$/\1/p' "$build/cpack-source-date-epoch.cmake")
[ -n "$epoch" ] || { echo "FAIL: no SOURCE_DATE_EPOCH in $build" >&2; exit 1; }
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mkdir -p "$new_dir/src"
  git -C "$source_dir" ls-files -z | (cd "$source_dir" && tar --null -T - -cf -) | tar -xf - -C "$new_dir/src"
else
  "$(dirname "$0")/copy-sources.sh" "$source_dir" "$new_dir/src"
fi
cd "$new_dir/src"
export SOURCE_DATE_EPOCH=$epoch
cmake --preset "$preset" -DBUILD_TESTING=OFF "${settings[@]}" >/dev/null
cmake --build --preset "$preset" --target "$@" >/dev/null
