#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Reads back what a Windows program file carries: its stored layout as TFORM1, byte for byte;
# the icon group MAINICON with six square 32-bit images; a manifest that asks for version 6
# of the common controls, for the rights of whoever starts it and for scaling by monitor, and
# names Windows 7 to 11 as supported, for the processor it is built for; a GUI program for
# that processor; and imports from Windows' own DLLs only.
#   check-resources.sh WRESTOOL ICOTOOL OBJDUMP PROGRAM LAYOUT ARCHITECTURE
# ARCHITECTURE is x64 or x86.
set -euo pipefail
wrestool=$1
icotool=$2
objdump=$3
program=$4
layout=$5
architecture=$6
case "$architecture" in
  x64) format=pei-x86-64 processor=amd64 ;;
  x86) format=pei-i386 processor=x86 ;;
  *) echo "unknown architecture $architecture" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Resource type 10 is RCDATA, 14 an icon group, 24 a manifest.
"$wrestool" -x --raw -t 10 -n TFORM1 "$program" >"$work/layout"
cmp -s "$work/layout" "$layout" || fail "TFORM1 is not the bytes of $layout"

"$wrestool" -x -t 14 -n MAINICON "$program" >"$work/icon.ico"
images=$("$icotool" -l "$work/icon.ico" | sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' | tr '\n' ' ')
[ "$images" = "256x256x32 128x128x32 64x64x32 48x48x32 32x32x32 16x16x32 " ] ||
  fail "MAINICON holds $images instead of six square 32-bit images from 256 down to 16 pixels"

manifest=$("$wrestool" -x --raw -t 24 -n 1 "$program" | tr -s ' \t\r\n' ' ')
element() { grep -oE "<$1 [^>]*$2[^>]*>" <<<"$manifest" || true; }
grep -q "<assemblyIdentity [^>]*name=\"zapovik\.[^>]*processorArchitecture=\"$processor\"" <<<"$manifest" ||
  fail "the manifest does not name the processor $processor"
controls=$(element assemblyIdentity 'name="Microsoft.Windows.Common-Controls"')
grep -q 'version="6.0.0.0"' <<<"$controls" || fail "the manifest does not ask for Common-Controls 6.0.0.0"
grep -q '<dpiAwareness [^>]*>PerMonitorV2[,<]' <<<"$manifest" || fail "the manifest does not ask for PerMonitorV2 awareness"
grep -q '<dpiAware [^>]*>true/pm<' <<<"$manifest" || fail "the manifest lacks the true/pm fallback for Windows 8.1"
# Windows 7, 8, 8.1, and 10 and 11.
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
  1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  [ -n "$(element supportedOS "Id=\"{$os}\"")" ] || fail "the manifest does not name {$os} as supported"
done
level=$(element requestedExecutionLevel 'level=')
grep -q 'level="asInvoker"' <<<"$level" && grep -q 'uiAccess="false"' <<<"$level" ||
  fail "the manifest does not ask for asInvoker without uiAccess"

headers=$("$objdump" -p "$program")
grep -q "file format $format\$" <<<"$headers" || fail "not a Windows program for $architecture"
grep -qE 'Subsystem[[:space:]]+0+2[[:space:]]+\(Windows GUI\)' <<<"$headers" || fail "not a GUI program"
system='^(kernel32|user32|gdi32|comctl32|winmm|msvcrt|advapi32|shell32|ole32|oleaut32|uxtheme)\.dll$'
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ -n "$imports" ] || fail "no imports found"
while read -r dll; do
  grep -qiE "$system" <<<"$dll" || fail "imports $dll, which Windows does not have"
done <<<"$imports"

echo "$program: TFORM1 $(stat -c %s "$work/layout") bytes; MAINICON $images; imports $(tr '\n' ' ' <<<"$imports")"
[ "$failures" -eq 0 ]
