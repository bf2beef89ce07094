#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A release tarball, made by git archive from the last commit, builds with no .git, with the
# commit's date as its build date, and passes the headless suites; and it gives the same
# programs and the same .deb, byte for byte, as a clone of that commit built before it in a
# folder of another depth, with only what is delivered. Sources that are not a git checkout
# (a release tarball themselves) are copied twice instead.
#   builds-compare.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The date must come from the commit, as on any other machine.
unset SOURCE_DATE_EPOCH

# Copies the sources into a folder and builds only what is delivered there.
build_copy() {
  "$here/copy-sources.sh" "$source_dir" "$1"
  (cd "$1" && cmake --preset default -DBUILD_TESTING=OFF >/dev/null && cmake --build --preset default >/dev/null)
}
package() { (cd "$1" && cpack --config build/default/CPackConfig.cmake -B package >/dev/null); }

first=$work/first
build_copy "$first"
package "$first"

second=$work/second/one/folder/deeper
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mkdir -p "$second"
  git -C "$source_dir" archive --format=tar HEAD | tar -C "$second" -xf -
  [ ! -e "$second/.git" ] || { echo "FAIL: the archive holds .git" >&2; exit 1; }
  configured=$(cd "$second" && cmake --preset default 2>&1) || { echo "$configured" >&2; exit 1; }
  commit_date=$(git -C "$source_dir" log -1 --format=%ct)
  grep -q "SOURCE_DATE_EPOCH $commit_date, the archived commit's date" <<<"$configured" ||
    { echo "$configured" >&2; echo "FAIL: the build date is not the commit's, $commit_date" >&2; exit 1; }
  (cd "$second" && cmake --build --preset default >/dev/null && ctest --preset default -L headless)
else
  echo "The sources are not a git checkout, so there is no commit to archive: a second copy instead"
  build_copy "$second"
fi
package "$second"

failures=0
# The .deb as cpack names it, for the Debian release that builds it.
deb=$(cd "$first" && echo package/zapovik_*.deb)
for file in build/default/app/zapovik build/default/app/zapovik-fixed "$deb"; do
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
