#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Each manual page renders with no warning from groff, all warnings on. The pages are UTF-8
# (the Ukrainian one in Cyrillic), so groff reads them as such and renders for a UTF-8 terminal.
#   manual-pages-render.sh PAGE...
set -euo pipefail
failures=0
for page in "$@"; do
  warnings=$(groff -ww -z -man -Tutf8 -K utf8 "$page" 2>&1)
  if [ -n "$warnings" ]; then
    printf 'FAIL: %s\n%s\n' "$page" "$warnings" >&2
    failures=$((failures + 1))
  else
    echo "PASS: $page"
  fi
done
[ "$failures" -eq 0 ]
