#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A release tarball, made by git archive from the last commit, builds with no .git and
# passes the headless suites; its build date is the commit's, which git archive wrote into it.
#   tarball-builds.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "SKIP: the sources are not a git checkout, so there is no commit to archive"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

git -C "$source_dir" archive --format=tar --prefix=zapovik/ HEAD | tar -C "$work" -xf -
cd "$work/zapovik"
[ ! -e .git ] || { echo "FAIL: the archive holds .git" >&2; exit 1; }
configured=$(cmake --preset default 2>&1) || { echo "$configured" >&2; exit 1; }
commit_date=$(git -C "$source_dir" log -1 --format=%ct)
grep -q "SOURCE_DATE_EPOCH $commit_date, the archived commit's date" <<<"$configured" ||
  { echo "$configured" >&2; echo "FAIL: the build date is not the commit's, $commit_date" >&2; exit 1; }
cmake --build --preset default >/dev/null
ctest --preset default -L headless
