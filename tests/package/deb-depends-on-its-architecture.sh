#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The .deb of a build for another processor, which this machine cannot install: it is of
# that Debian architecture, its programs are that processor's, and each package it depends
# on is one this Debian has for the architecture (or for all), in a version that meets the
# dependency, as apt on the architecture itself would find it.
#   deb-depends-on-its-architecture.sh BUILD_DIR ARCHITECTURE ELF_MACHINE   (readelf's name: AArch64, ARM)
set -euo pipefail
build=$1
architecture=$2
machine=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/zapovik_*.deb)
[ "$(basename "$deb")" = "zapovik_$(dpkg-deb -f "$deb" Version)_$architecture.deb" ] || fail "$(basename "$deb") is not named for $architecture"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] || fail "the package is of $(dpkg-deb -f "$deb" Architecture), not $architecture"
dpkg-deb -x "$deb" "$out/tree"
for program in zapovik zapovik-fixed; do
  built_for=$(readelf -h "$out/tree/usr/bin/$program" | sed -n 's/^ *Machine: *//p')
  [ "$built_for" = "$machine" ] || fail "$program is for $built_for, not $machine"
done

# One dependency: a package name, an optional (OPERATOR VERSION); any one of a | b will do.
# A package for every architecture (the fonts) is the architecture all's.
satisfied() {
  local name operator version candidate
  read -r name operator version <<<"$(sed 's/[()]//g' <<<"$1")"
  candidate=$( (apt-cache policy "$name:$architecture"; apt-cache policy "$name:all") 2>/dev/null |
    sed -n 's/^ *Candidate: //p' | grep -vx '(none)' | head -n 1)
  [ -n "$candidate" ] || return 1
  [ -z "$operator" ] || dpkg --compare-versions "$candidate" "$operator" "$version"
}
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
IFS=, read -ra dependencies <<<"$depends"
for dependency in "${dependencies[@]}"; do
  met=false
  IFS='|' read -ra alternatives <<<"$dependency"
  for alternative in "${alternatives[@]}"; do
    if satisfied "$alternative"; then met=true; break; fi
  done
  $met || fail "no package of $architecture meets:$dependency"
done
[ "$failures" -eq 0 ] && echo "PASS: zapovik_$architecture.deb, its programs for $machine, its ${#dependencies[@]} dependencies met by this Debian's $architecture packages"
[ "$failures" -eq 0 ]
