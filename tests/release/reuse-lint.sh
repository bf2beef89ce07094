#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Every file of the source tree states its licence and copyright, in itself or in .reuse/dep5.
# A tree without git (a release tarball) is linted as a copy without what .gitignore names,
# since reuse only learns from git what to leave out; tar takes those names without the
# slash that marks a folder.
#   reuse-lint.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  reuse --root "$source_dir" lint
else
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  tar -C "$source_dir" --exclude-from=<(sed 's:/$::' "$source_dir/.gitignore") -cf - . | tar -C "$copy" -xf -
  reuse --root "$copy" lint 2> >(grep -v 'could not find supported VCS' >&2)
fi
