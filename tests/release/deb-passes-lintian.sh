#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The .deb of this build names its homepage, if it is given one, has no lintian error or
# warning, and has a changelog of the version it carries. Without a homepage (ZAPOVIK_HOMEPAGE)
# it may have one warning, only where appstreamcli asks for a homepage (1.0 does, 0.16 does
# not); so then the same sources are built again with one, and that .deb must name it and have
# no warning at all. A build for another processor (--as-built) is checked as built: the
# build with a homepage is the build machine's.
#   deb-passes-lintian.sh [--as-built] SOURCE_DIR BUILD_DIR [HOMEPAGE]
set -euo pipefail
as_built=false
if [ "$1" = --as-built ]; then as_built=true; shift; fi
source_dir=$1
build=$2
homepage=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Packs the build in $1 into the folder $2, unpacks it into $2/tree, and prints the .deb.
pack() {
  cpack --config "$1/CPackConfig.cmake" -B "$2" >/dev/null
  local deb
  deb=$(ls "$2"/zapovik_*.deb)
  dpkg-deb -x "$deb" "$2/tree"
  echo "$deb"
}
# What lintian fails a .deb for: its errors and warnings.
errors_and_warnings() {
  lintian --fail-on none "$1" 2> >(grep -v 'running with root privileges' >&2) | { grep -E '^[EW]: ' || true; }
}
# The .deb $1, unpacked in $2, names the homepage $3 (none, if empty) in its control fields
# and its AppStream data.
names_homepage() {
  [ "$(dpkg-deb -f "$1" Homepage)" = "$3" ] || fail "the package's homepage is not \"$3\""
  local element="<url type=\"homepage\">${3//&/&amp;}</url>"
  local metainfo=$2/usr/share/metainfo/org.zapovik.Zapovik.metainfo.xml
  if [ -n "$3" ]; then
    grep -qF "$element" "$metainfo" || fail "the AppStream data does not name the homepage $3"
  else
    ! grep -q '<url type="homepage">' "$metainfo" || fail "the AppStream data names a homepage"
  fi
}

deb=$(pack "$build" "$out/this")
names_homepage "$deb" "$out/this/tree" "$homepage"
findings=$(errors_and_warnings "$deb")
if [ -n "$findings" ]; then
  echo "$findings" >&2
  [ -z "$homepage" ] || fail "lintian finds the above"
  # Lintian says only that appstreamcli's check of the tree failed: so that check, run as
  # lintian runs it, must find nothing but the missing homepage.
  grep -qxE 'W: zapovik: appstream-metadata-validation-failed( .*)?' <<<"$findings" ||
    fail "lintian finds the above, not only the AppStream warning that a missing homepage causes"
  "$(dirname "$0")/../support/appstream-validates.sh" "$out/this/tree" "$homepage" ||
    fail "lintian finds the above, and appstreamcli more than the missing homepage"
  findings="only that, as this build is given no homepage"
fi
changelog_version=$(zcat "$out/this/tree/usr/share/doc/zapovik/changelog.gz" | dpkg-parsechangelog -l - -S Version)
package_version=$(dpkg-deb -f "$deb" Version)
[ "$changelog_version" = "$package_version" ] ||
  fail "the changelog's last entry is $changelog_version, the package $package_version"
echo "PASS: lintian finds ${findings:-nothing}; changelog and package are both $package_version"

if [ -z "$homepage" ] && ! $as_built; then
  # A domain kept for examples, no one's address, as the project has none yet.
  example=https://example.org/
  "$(dirname "$0")/build-again.sh" -DZAPOVIK_HOMEPAGE=$example "$source_dir" "$build" default "$out/again" all
  again=$(pack "$out/again/src/build/default" "$out/again/package")
  names_homepage "$again" "$out/again/package/tree" "$example"
  findings=$(errors_and_warnings "$again")
  [ -z "$findings" ] || { echo "$findings" >&2; fail "lintian finds the above in the .deb built with a homepage"; }
  echo "PASS: built again with the homepage $example, the .deb names it and lintian finds nothing"
fi
