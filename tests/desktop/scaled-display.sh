#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# At 125 %, 150 % and 200 % display scale, set the way desktops set it (Qt's scale factor,
# or the desktop's Xft.dpi resource), the window and its controls scale together: the X
# window is the stored client area times the scale, and stays fixed at that size.
#   scaled-display.sh PROGRAM LAYOUT      LAYOUT: the stored layout the program is built from
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
program=$1 layout=$2
client_width=$(layout_number "$layout" Form1 ClientWidth)
client_height=$(layout_number "$layout" Form1 ClientHeight)
start_xvfb

# how the scale is set | scale
cases=("QT_SCALE_FACTOR=1.25|1.25" "QT_SCALE_FACTOR=1.5|1.5" "QT_SCALE_FACTOR=2|2"
  "Xft.dpi: 120|1.25" "Xft.dpi: 144|1.5" "Xft.dpi: 192|2")
# fixed_at SIZE: whether the window and its size hints are SIZE ("WIDTHxHEIGHT").
fixed_at() {
  local size hints
  size=$(xwininfo -id "$window" | awk -F: '/^ *Width/ { w = $2 + 0 } /^ *Height/ { h = $2 + 0 } END { print w "x" h }')
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  echo "     the window is $size"
  [ "$size" = "$1" ] && grep -q "minimum size: ${1/x/ by }" <<<"$hints" && grep -q "maximum size: ${1/x/ by }" <<<"$hints"
}
for entry in "${cases[@]}"; do
  setting=${entry%|*} scale=${entry#*|}
  if [[ $setting == Xft.dpi* ]]; then
    xrdb -load - <<<"$setting"
    start_program "$program"
  else
    xrdb -remove
    start_program env "$setting" "$program"
  fi
  width=$(printf '%.0f' "$(echo "$client_width * $scale" | bc)")
  height=$(printf '%.0f' "$(echo "$client_height * $scale" | bc)")
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Диктант$" | head -n 1) ||
    fail "no window [$setting] on $DISPLAY: $(cat "$session_dir/xvfb.log")"
  check "[$setting] the window is ${width}x$height, fixed" fixed_at "${width}x$height"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
