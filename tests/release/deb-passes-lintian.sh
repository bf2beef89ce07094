#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The .deb of this build has no lintian error or warning, and its changelog is of the
# version it carries.
#   deb-passes-lintian.sh BUILD_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/zapovik_*.deb)
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)

dpkg-deb -x "$deb" "$out/tree"
changelog_version=$(zcat "$out/tree/usr/share/doc/zapovik/changelog.gz" | dpkg-parsechangelog -l - -S Version)
package_version=$(dpkg-deb -f "$deb" Version)
[ "$changelog_version" = "$package_version" ] ||
  { echo "FAIL: the changelog's last entry is $changelog_version, the package $package_version" >&2; exit 1; }
echo "PASS: lintian finds nothing; changelog and package are both $package_version"
