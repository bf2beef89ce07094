#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Starts each build on a virtual display, drives it through its screens with the keyboard
# and writes a PNG of each into docs/screenshots/; then the slider build at 200 % scale,
# and on Wayland. Needs a built tree (scripts/test.sh).
#   docs/screenshots.sh [ONLY]     the Linux programs from build/default, and the Windows
#                                  ones from build/windows under Wine when they are built,
#                                  there at 100 % and at 150 %; with ONLY, just the sets
#                                  whose names begin so, e.g. windows-144dpi
#   docs/screenshots.sh --inner [ONLY]   (used by itself under xvfb-run; --inner-scaled for
#                                        200 %, --inner-windows-144dpi for Windows at 150 %)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  --inner | --inner-scaled | --inner-windows-144dpi) ;;
  *)
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner "$@"
    # At 150 % the window is 1.5 times as large, and so is its place: on the screen of a
    # laptop at 150 %, 1920 × 1080.
    if [ -f build/windows/app/zapovik.exe ]; then
      xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inner-windows-144dpi "$@"
    fi
    # At twice the scale the stored place and size need a screen twice as large; the
    # server keeps the Xft.dpi resource between clients.
    exec xvfb-run -a -s "-screen 0 2560x2048x24 -noreset" "$0" --inner-scaled "$@"
    ;;
esac
only=${2:-}
wanted() { [[ $1 == "$only"* ]]; }
source bench/lib/wait-for-exit.sh
source tests/support/program-session.sh
out=docs/screenshots

# shoot NAME: the window's area of the screen, as the learner sees it.
shoot() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$window")
  eval "$geometry"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"
}

# dictation BUILD PERIOD COMMAND...: every screen of one run.
dictation() {
  local build=$1 period=$2
  shift 2
  wanted "$build" || return 0
  "$@" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Диктант$' | head -n 1)
  timeout 10 xdotool windowfocus --sync "$window"
  sleep 1
  shoot "$build-1-start"
  if [ "${build#windows-}" = zapovik ] || [ "$build" = windows-144dpi-zapovik ]; then
    xdotool key --delay 100 Tab End
    sleep 0.5
    shoot "$build-2-slider-at-20"
    xdotool key --delay 100 Home shift+Tab
  fi
  xdotool key space
  started=$(date +%s.%N)
  # Each shot is timed from Start, so that slow shots on a busy machine do not add up.
  at() { sleep "$(echo "s = $started + $1 - $(date +%s.%N); if (s < 0) s = 0; s" | bc -l)"; }
  at 0.5
  shoot "$build-3-instruction"
  at "0.5 + $period"
  shoot "$build-4-first-word"
  at "0.5 + 5 * $period"
  shoot "$build-5-last-word"
  at "0.5 + 6 * $period"
  shoot "$build-6-end-message"
  wait_for_exit "$pid" $((period + 15))
  pid=""
}

if [ "$1" = --inner-windows-144dpi ]; then
  # In the tests' prefix of that scale; Wine's desktop follows the display of the first
  # program of its server.
  scaled=build/windows/wine-prefix-144
  cmake/wine-run.sh --dpi 144 "$scaled"
  WINEPREFIX=$PWD/$scaled wineserver -w
  dictation windows-144dpi-zapovik 2 cmake/wine-run.sh "$scaled" build/windows/app/zapovik.exe
  dictation windows-144dpi-zapovik-fixed 8 cmake/wine-run.sh "$scaled" build/windows/app/zapovik-fixed.exe
  WINEPREFIX=$PWD/$scaled wineserver -w
  exit
fi

if [ "$1" = --inner-scaled ]; then
  # At 200 % display scale, set as desktops set it: the Xft.dpi resource at twice 96.
  xrdb -load - <<<"Xft.dpi: 192"
  dictation zapovik-scale-2 2 build/default/app/zapovik
  exit
fi

dictation zapovik 2 build/default/app/zapovik
dictation zapovik-fixed 8 build/default/app/zapovik-fixed
# As a Wayland client, on the desktop of a headless Weston.
if wanted wayland-zapovik; then
  tests/desktop/wayland.sh --program build/default/app/zapovik window/Unit1-slider.layout "$out/wayland-zapovik-start.png" >/dev/null
fi
if [ -f build/windows/app/zapovik.exe ]; then
  # Wine's desktop follows the display of the first program of its server.
  WINEPREFIX=$PWD/build/windows/wine-prefix wineserver -w
  dictation windows-zapovik 2 cmake/wine-run.sh build/windows/wine-prefix build/windows/app/zapovik.exe
  dictation windows-zapovik-fixed 8 cmake/wine-run.sh build/windows/wine-prefix build/windows/app/zapovik-fixed.exe
  WINEPREFIX=$PWD/build/windows/wine-prefix wineserver -w
fi
echo "wrote $(ls "$out" | wc -l) screenshots to $out"
