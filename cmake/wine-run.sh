#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in a throw-away prefix of the build, made on first use:
#   wine-run.sh PREFIX PROGRAM [ARGS...]
# Quiet, in a UTF-8 locale, with no dialogs, with Wine's own user-interface fonts, and with
# free fonts standing in for Arial and Arial Black so that every text fits the box stored
# for it. Wine draws the windows' frames itself: a window that a window manager frames is
# hidden only once the manager confirms it, and the virtual displays of the tests have none,
# so each hide would wait two seconds.
set -euo pipefail
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8

prepare() {
  wineboot -i >/dev/null 2>&1
  wineserver -w
  # Wine's own Tahoma (the message font) and Marlett (the title bar's buttons), where it looks first.
  cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$prefix/drive_c/windows/Fonts/"
  local replacements='HKCU\Software\Wine\Fonts\Replacements'
  wine reg add "$replacements" /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
  wine reg add "$replacements" /v 'Arial Black' /d 'DejaVu Sans' /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.zapovik-ready"
}

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  [ -e "$prefix/.zapovik-ready" ] || prepare
) 9>"$prefix.lock"

[ $# -gt 0 ] || exit 0
# Wine's own background processes outlive the program by a few seconds and keep the output
# streams of whoever started them; started here by a program of no output, they hold none of
# the program's, so whoever reads those sees the program end when it ends.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1
exec wine "$@"
