#!/usr/bin/env bash
# Runs a Windows program under Wine in a throw-away prefix of the build, made on first use:
#   wine-run.sh PREFIX PROGRAM [ARGS...]
# Quiet, in a UTF-8 locale, with no dialogs, and with free fonts standing in for Arial and
# Arial Black so that every text fits the box stored for it.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8

prepare() {
  wineboot -i >/dev/null 2>&1
  wineserver -w
  local replacements='HKCU\Software\Wine\Fonts\Replacements'
  wine reg add "$replacements" /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
  wine reg add "$replacements" /v 'Arial Black' /d 'DejaVu Sans' /f >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.zapovik-ready"
}

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  [ -e "$prefix/.zapovik-ready" ] || prepare
) 9>"$prefix.lock"

[ $# -eq 0 ] || exec wine "$@"
