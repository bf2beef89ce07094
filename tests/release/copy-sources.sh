#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Puts the sources into a new folder as another machine would get them: a clone of the last
# commit from a git checkout, or else (a release tarball) a copy without what .gitignore
# names, which tar takes without the slash that marks a folder.
#   copy-sources.sh SOURCE_DIR NEW_DIR
set -euo pipefail
source_dir=$1
new_dir=$2
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git clone --quiet "$source_dir" "$new_dir"
else
  mkdir -p "$new_dir"
  tar -C "$source_dir" --exclude-from=<(sed 's:/$::' "$source_dir/.gitignore") -cf - . | tar -C "$new_dir" -xf -
fi
