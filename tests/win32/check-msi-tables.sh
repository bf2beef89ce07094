#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# What makes the MSI install for whoever starts it, without administrator rights, read from
# its tables, as Wine's msiexec installs for every user whatever a package asks: the package
# asks for no elevation; it is dual-purpose, per user unless ALLUSERS=1 is given; its files
# go to the folder of programs that Windows Installer puts under %LOCALAPPDATA%\Programs for
# one user, its shortcuts to that user's Start menu, its registry values to HKCU (HKMU); and
# it is for the processor it was built for.
#   check-msi-tables.sh MSIINFO BUILD-DIR ARCHITECTURE
# ARCHITECTURE is x64 or x86.
set -euo pipefail
msiinfo=$1
build=$2
architecture=$3
case "$architecture" in
  x64) platform=x64 program_files=ProgramFiles64Folder component_bits=256 ;;
  x86) platform=Intel program_files=ProgramFilesFolder component_bits=0 ;;
  *) echo "unknown architecture $architecture" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G External -B "$work" >/dev/null
msi=$(echo "$work"/zapovik-*-windows-"$architecture".msi)
[ -f "$msi" ] || { echo "FAIL: no MSI for $architecture" >&2; exit 1; }
# A table's rows, after msiinfo's three lines of column names, types and the table's name.
rows() { "$msiinfo" export "$msi" "$1" | tail -n +4 | tr -d '\r'; }
# The summary's word count, whose bit 8 says that installing needs no elevated rights.
summary=$("$msiinfo" suminfo "$msi")
word_count=$(sed -n 's/^Source: \([0-9]*\) .*/\1/p' <<<"$summary")
template=$(sed -n 's/^Template: //p' <<<"$summary")
echo "word count $word_count, template $template"
[ $((word_count & 8)) -eq 8 ] || fail "the word count $word_count asks for elevated rights"
[ $((word_count & 2)) -eq 2 ] || fail "the word count $word_count does not say the files are compressed"
[ "$template" = "$platform;1058" ] || fail "the template is $template, not $platform;1058"

properties=$(rows Property)
property() { awk -F'\t' -v name="$1" '$1 == name { print $2 }' <<<"$properties"; }
echo "ALLUSERS=$(property ALLUSERS) MSIINSTALLPERUSER=$(property MSIINSTALLPERUSER)"
[ "$(property ALLUSERS)" = 2 ] || fail "ALLUSERS is '$(property ALLUSERS)', not 2"
[ "$(property MSIINSTALLPERUSER)" = 1 ] || fail "MSIINSTALLPERUSER is '$(property MSIINSTALLPERUSER)', not 1"

directories=$(rows Directory)
parent() { awk -F'\t' -v name="$1" '$1 == name { print $2 }' <<<"$directories"; }
[ "$(parent INSTALLDIR)" = "$program_files" ] || fail "the programs go under $(parent INSTALLDIR), not $program_files"
shortcut_folders=$(rows Shortcut | cut -f2 | sort -u)
[ "$shortcut_folders" = ProgramMenuFolder ] || fail "shortcuts go to $shortcut_folders, not the user's own Start menu"

registry_roots=$(rows Registry | cut -f2 | sort -u)
[ "$registry_roots" = -1 ] || fail "registry values go to roots $registry_roots, not -1 (HKLM for every user, HKCU for one)"

while IFS=$'\t' read -r component _ _ attributes _; do
  [ $((attributes & 256)) -eq "$component_bits" ] || fail "component $component has attributes $attributes"
done < <(rows Component)

[ "$failures" -eq 0 ] && echo "PASS: $(basename "$msi") installs for its user, without elevation, or with ALLUSERS=1 for all"
[ "$failures" -eq 0 ]
