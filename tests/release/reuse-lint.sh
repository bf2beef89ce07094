#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Every file of the source tree states its licence and copyright, in itself or in .reuse/dep5.
# reuse learns only from git what to leave out, so a tree without git (a release tarball) is
# linted as a copy without its build folders.
#   reuse-lint.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  reuse --root "$source_dir" lint
else
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  "$(dirname "$0")/copy-sources.sh" "$source_dir" "$copy/sources"
  reuse --root "$copy/sources" lint 2> >(grep -v 'could not find supported VCS' >&2)
fi
