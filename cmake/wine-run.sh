#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in a throw-away prefix of the build, made on first use:
#   wine-run.sh [--dpi N] PREFIX PROGRAM [ARGS...]
#   wine-run.sh --runs-32-bit     exits 0 where Wine can run 32-bit programs here
# The prefix is a 64-bit Windows with its 32-bit part (WoW64), so it runs programs of both kinds.
# --dpi makes the prefix's display N dots per inch, as Windows' display scale does: 120 is
# 125 %, 144 is 150 %, 192 is 200 %. Without it a new prefix has 96 and an old one keeps its own.
# Quiet, in a UTF-8 locale, with no dialogs, with Wine's own user-interface fonts, and with
# the free fonts that stand in for the layouts' Windows fonts (window/font-stand-ins.txt),
# so that every text fits the box stored for it. Wine draws the windows' frames itself: a
# window that a window manager frames is hidden only once the manager confirms it, and the
# virtual displays of the tests have none, so each hide would wait two seconds.
set -euo pipefail

# Debian's wine starts its 32-bit loader whenever wine32 is installed, and that loader runs
# 64-bit programs too. A kernel built without 32-bit support cannot start it ("Exec format
# error"): there the 64-bit loader runs the 64-bit programs, and no 32-bit program runs.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  wine=/usr/lib/wine/wine
  runs_32_bit=yes
else
  wine=/usr/lib/wine/wine64
  export WINELOADER=$wine
  runs_32_bit=no
fi
if [ "${1:-}" = --runs-32-bit ]; then
  [ "$runs_32_bit" = yes ]
  exit
fi

dpi=""
if [ "${1:-}" = --dpi ]; then
  dpi=$2
  shift 2
fi
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8

# quietly COMMAND...: runs it with its output kept aside, shown only if it fails.
quietly() {
  local status=0
  "$@" >"$prefix.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { echo "wine-run.sh: '$*' failed with status $status:" >&2; tail -n 20 "$prefix.log" >&2; exit "$status"; }
}

# Making a prefix once failed on a loaded machine, wineboot ending with status 1 and no word:
# its errors are kept for the log, and a failed first start is tried once more, from nothing.
boot() {
  local status=0
  WINEDEBUG=fixme-all "$wine" wineboot.exe -i >"$prefix.log" 2>&1 || status=$?
  wineserver -w
  if [ "$status" -ne 0 ]; then
    echo "wine-run.sh: wineboot failed with status $status, once more from a new prefix:" >&2
    tail -n 20 "$prefix.log" >&2
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    WINEDEBUG=fixme-all quietly "$wine" wineboot.exe -i
    wineserver -w
  fi
}
prepare() {
  boot
  # Wine's own Tahoma (the message font) and Marlett (the title bar's buttons), where it looks first.
  cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$prefix/drive_c/windows/Fonts/"
  local replacements='HKCU\Software\Wine\Fonts\Replacements'
  local stored stand_in
  while IFS='=' read -r stored stand_in; do
    quietly "$wine" reg add "$replacements" /v "$stored" /d "$stand_in" /f
  done < <(sed -n 's/^ *\([^#][^=]*[^ =]\) *= *\(.*[^ ]\) *$/\1=\2/p' "$(dirname "$0")/../window/font-stand-ins.txt")
  quietly "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
  # Where Wine's display settings keep the scale.
  local key
  for key in 'HKCU\Control Panel\Desktop' 'HKCU\Software\Wine\Fonts' 'HKCC\Software\Fonts'; do
    quietly "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "${dpi:-96}" /f
  done
  wineserver -w
  echo "${dpi:-96}" >"$prefix/.zapovik-ready"
}

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  made=$(cat "$prefix/.zapovik-ready" 2>/dev/null || echo none)
  # A prefix made before Debian's 32-bit Wine (wine32) was installed has no 32-bit Windows,
  # which 32-bit programs need; without Wine's record of its last update, the next start
  # brings the prefix up to date, 32-bit part and all.
  if [ "$made" != none ] && [ "$runs_32_bit" = yes ] && [ ! -e "$prefix/drive_c/windows/syswow64/kernel32.dll" ]; then
    rm -f "$prefix/.update-timestamp"
    dpi=${dpi:-$made}
    made=none
  fi
  [ "$made" != none ] && [ -z "$dpi" ] || [ "$made" = "$dpi" ] || prepare
) 9>"$prefix.lock"

[ $# -gt 0 ] || exit 0
# Wine's own background processes outlive the program by a few seconds and keep the output
# streams of whoever started them; started here by a program of no output, they hold none of
# the program's, so whoever reads those sees the program end when it ends.
"$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1
exec "$wine" "$@"
