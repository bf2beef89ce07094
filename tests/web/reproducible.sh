#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The same sources built again, in another folder and at another time, give a byte-identical
# web zip (and so the same pages, programs and worker).
#   reproducible.sh SOURCE-DIR BUILD-DIR
# BUILD-DIR is a built web preset; the second build is of a copy of the sources' tracked
# files, with the first build's SOURCE_DATE_EPOCH, and is removed afterwards.
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
again=$(mktemp -d /tmp/zapovik-web-again.XXXXXX)
trap 'rm -rf "$again"' EXIT

"$(dirname "$0")/../release/build-again.sh" "$source_dir" "$build" web "$again" zapovik zapovik-fixed zapovik-web-site
second=$again/src/build/web

cpack --config "$build/CPackConfig.cmake" -B "$again/first" >/dev/null
cpack --config "$second/CPackConfig.cmake" -B "$again/second" >/dev/null
first=$(echo "$again"/first/zapovik-*-web.zip)
other=$(echo "$again"/second/zapovik-*-web.zip)
if cmp -s "$first" "$other"; then
  echo "same: $(basename "$first") ($(stat -c %s "$first") bytes, sha256 $(sha256sum "$first" | cut -c1-16)…)"
else
  echo "FAIL: $(basename "$first") differs in $(cmp -l "$first" "$other" | wc -l) bytes; the files that differ:" >&2
  mkdir "$again/a" "$again/b"
  unzip -q "$first" -d "$again/a" && unzip -q "$other" -d "$again/b"
  diff -rq "$again/a" "$again/b" >&2 || true
  exit 1
fi
