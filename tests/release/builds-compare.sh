#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Two builds of one commit, in two folders of different depth and one after the other, give
# the same programs and the same .deb, byte for byte. Only what is delivered is built.
#   builds-compare.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The date must come from the commit, as on any other machine.
unset SOURCE_DATE_EPOCH

build() {
  "$here/copy-sources.sh" "$source_dir" "$1"
  (cd "$1" &&
    cmake --preset default -DBUILD_TESTING=OFF >/dev/null &&
    cmake --build --preset default >/dev/null &&
    cpack --config build/default/CPackConfig.cmake -B package >/dev/null)
}
first=$work/first
second=$work/second/one/folder/deeper
build "$first"
build "$second"

failures=0
for file in build/default/app/zapovik build/default/app/zapovik-fixed package/zapovik_1.0.0_amd64.deb; do
  if cmp "$first/$file" "$second/$file"; then
    echo "PASS: $file is the same in both builds"
  else
    echo "FAIL: $file differs between the builds" >&2
    failures=$((failures + 1))
  fi
done
if [ "$failures" -gt 0 ]; then
  diff <(dpkg-deb -c "$first"/package/*.deb) <(dpkg-deb -c "$second"/package/*.deb) >&2 || true
fi
[ "$failures" -eq 0 ]
