#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The same sources built again, in another folder and at another time, and packed in another
# time zone, give byte-identical programs and packages.
#   builds-the-same.sh SOURCE-DIR BUILD-DIR PRESET TARGETS FILE...
# BUILD-DIR is a build of PRESET; the second build makes the TARGETS (one argument, the names
# apart by spaces) of a copy of the sources' tracked files, with the first build's
# SOURCE_DATE_EPOCH, and is removed afterwards. Each FILE is a path in a build folder, or,
# under packages/, a pattern of a package that the build's cpack makes.
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
preset=$3
read -ra targets <<<"$4"
shift 4
again=$(mktemp -d /tmp/zapovik-again.XXXXXX)
trap 'rm -rf "$again" "$build/packages"' EXIT
failures=0

"$(dirname "$0")/build-again.sh" "$source_dir" "$build" "$preset" "$again" "${targets[@]}"
second=$again/src/build/$preset

cpack --config "$build/CPackConfig.cmake" -B "$build/packages" >/dev/null
# Fourteen hours ahead of UTC, as a POSIX zone, which needs no time-zone database.
TZ=UTC-14 cpack --config "$second/CPackConfig.cmake" -B "$second/packages" >/dev/null
for file in "$@"; do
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
[ "$failures" -eq 0 ]
