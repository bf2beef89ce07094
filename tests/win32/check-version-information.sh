#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Reads a program file's version information back through Windows' own functions, as
# Explorer's Properties and Task Manager do, and checks it field by field.
#   check-version-information.sh PROGRAM DESCRIPTION VERSION -- CHECK-COMMAND...
# CHECK-COMMAND runs the Windows checker, e.g. wine-run.sh PREFIX windows-check.exe.
set -euo pipefail
program=$1
description=$2
version=$3
shift 4
name=$(basename "$program" .exe)
# Wine's drive Z: is the root of the build machine.
actual=$("$@" version "Z:$(realpath "$program")" | tr -d '\r')
expected="FileVersionNumber=$version.0
Translation=042204b0
FileDescription=$description
ProductName=Диктант
FileVersion=$version
ProductVersion=$version
InternalName=$name
OriginalFilename=$name.exe
CompanyName=Zapovik contributors
LegalCopyright=© 2026 Zapovik contributors"
echo "$actual"
if [ "$actual" != "$expected" ]; then
  echo "FAIL: expected" >&2
  echo "$expected" >&2
  exit 1
fi
