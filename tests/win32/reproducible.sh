#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The same sources built again, in another folder and at another time, and packed in another
# time zone, give byte-identical Windows programs, zip and installer.
#   reproducible.sh SOURCE-DIR BUILD-DIR PRESET ARCHITECTURE
# BUILD-DIR is a build of PRESET (windows or windows-x86) for ARCHITECTURE (x64 or x86); the
# second build is of a copy of the sources' tracked files, with the first build's
# SOURCE_DATE_EPOCH, and is removed afterwards.
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
preset=$3
architecture=$4
again=$(mktemp -d /tmp/zapovik-again.XXXXXX)
trap 'rm -rf "$again"' EXIT
failures=0

"$(dirname "$0")/../release/build-again.sh" "$source_dir" "$build" "$preset" "$again" zapovik zapovik-fixed
second=$again/src/build/$preset

cpack --config "$build/CPackConfig.cmake" -B "$build/reproducible-packages" >/dev/null
# Fourteen hours ahead of UTC, as a POSIX zone, which needs no time-zone database.
TZ=UTC-14 cpack --config "$second/CPackConfig.cmake" -B "$second/reproducible-packages" >/dev/null
for file in app/zapovik.exe app/zapovik-fixed.exe \
  "reproducible-packages/zapovik-*-windows-$architecture.zip" "reproducible-packages/zapovik-*-windows-$architecture.msi"; do
  # shellcheck disable=SC2206 # the pattern names one file of each tree
  first=($build/$file) other=($second/$file)
  if cmp -s "${first[0]}" "${other[0]}"; then
    echo "same: $(basename "${first[0]}") ($(stat -c %s "${first[0]}") bytes, sha256 $(sha256sum "${first[0]}" | cut -c1-16)…)"
  else
    echo "FAIL: $(basename "${first[0]}") differs in $(cmp -l "${first[0]}" "${other[0]}" | wc -l) bytes, first at:" >&2
    cmp -l "${first[0]}" "${other[0]}" | head -5 >&2 || true
    failures=$((failures + 1))
  fi
done
rm -rf "$build/reproducible-packages"
[ "$failures" -eq 0 ]
