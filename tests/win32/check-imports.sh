#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Every function each program file imports, read from its import tables, is on the list of
# what Windows 7 SP1 has (windows-7-imports.txt): an import that is not names itself.
#   check-imports.sh OBJDUMP LIST PROGRAM...
set -euo pipefail
objdump=$1
list=$2
shift 2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The list's entries as "dll function", each checked for a Windows no later than 7.
allowed=$(awk '
  /^#/ || NF == 0 { next }
  NF != 3 { printf "line %d is not \"DLL FUNCTION WINDOWS\"\n", NR > "/dev/stderr"; bad = 1; next }
  $3 !~ /^(XP|Vista|7)$/ { printf "%s %s needs Windows %s, later than 7\n", $1, $2, $3 > "/dev/stderr"; bad = 1; next }
  { print tolower($1), $2 }
  END { exit bad }' "$list") || fail "$list has entries that do not hold"

# objdump -p lists each DLL, a line that names the columns, then one line per function. The
# columns differ: binutils 2.40 has "vma: Hint/Ord Member-Name", 2.44 "vma: Ordinal Hint
# Member-Name", so the name is read from the column the header calls Member-Name. A function
# imported by its number alone has the name <none>, which no entry of the list has.
imports_of() {
  "$objdump" -p "$1" | awk '
    /^[[:space:]]*DLL Name:/ { dll = tolower($3); name = 0; next }
    dll != "" && $1 == "vma:" { for (i = 2; i <= NF; i++) if ($i == "Member-Name") name = i; next }
    dll != "" && name && $1 ~ /^[0-9a-f]+$/ && (NF == name || NF == name + 1) { print dll, $name; next }
    dll != "" && NF > 0 { dll = "" }'
}

for program in "$@"; do
  imports=$(imports_of "$program")
  [ -n "$imports" ] || fail "$(basename "$program"): no imports found"
  unlisted=$(comm -23 <(sort -u <<<"$imports") <(sort -u <<<"$allowed"))
  while read -r dll function; do
    [ -z "$dll" ] || fail "$(basename "$program") imports $function from $dll, which is not on the list of Windows 7 SP1 ($list)"
  done <<<"$unlisted"
  echo "$(basename "$program"): $(grep -c . <<<"$imports") imports from $(cut -d' ' -f1 <<<"$imports" | sort -u | tr '\n' ' ')"
done
[ "$failures" -eq 0 ]
