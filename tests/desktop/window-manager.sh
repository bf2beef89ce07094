#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The program under a real X11 window manager, Debian's openbox, on a private Xvfb: the
# frame opens at the stored place, the size is fixed and a resize request is refused,
# Enter on the activated window starts the dictation, and the manager's close (what the
# title-bar button does) ends the process at once with exit status 0.
#   window-manager.sh PROGRAM LAYOUT      LAYOUT: the stored layout the program is built from
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
program=$1 layout=$2
left=$(layout_number "$layout" Form1 Left)
top=$(layout_number "$layout" Form1 Top)
width=$(layout_number "$layout" Form1 ClientWidth)
height=$(layout_number "$layout" Form1 ClientHeight)
instruction_left=$(layout_number "$layout" Label1 Left)
instruction_top=$(layout_number "$layout" Label1 Top)
instruction_width=$(layout_number "$layout" Label1 Width)
instruction_height=$(layout_number "$layout" Label1 Height)

start_xvfb
start_openbox
start_program "$program"
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) || fail "no window"
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q =; }
wait_for 10 framed || fail "openbox did not frame the window"

# geometry: the client area's place on the screen and its size, "X Y WIDTH HEIGHT".
geometry() {
  xwininfo -id "$window" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }'
}
read -r x y w h < <(geometry)
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r frame_left _ frame_top _ <<<"$extents"
frame="$((x - frame_left)) $((y - frame_top))"
echo "client area ${w}x$h at $x,$y; frame extents (left right top bottom) $extents; frame at ${frame/ /,}"

check "the title is exactly Диктант" test "$(xprop -id "$window" -notype _NET_WM_NAME)" = '_NET_WM_NAME = "Диктант"'
check "the frame is at the stored place $left,$top" test "$frame" = "$left $top"
check "the client area is ${width}x$height" test "$w $h" = "$width $height"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
check "WM_NORMAL_HINTS minimum is ${width}x$height" grep -q "minimum size: $width by $height" <<<"$hints"
check "WM_NORMAL_HINTS maximum is ${width}x$height" grep -q "maximum size: $width by $height" <<<"$hints"
check "the manager offers no resize" bash -c "! xprop -id $window _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE"

xdotool windowsize "$window" 800 400
wmctrl -i -r "$window" -e 0,-1,-1,800,400
sleep 0.5
read -r _ _ w h < <(geometry)
check "resize requests are refused (now ${w}x$h)" test "$w $h" = "$width $height"

# colours_in_instruction: how many colours the instruction label's area shows.
colours_in_instruction() {
  read -r x y _ _ < <(geometry)
  import -window root -crop "${instruction_width}x$instruction_height+$((x + instruction_left))+$((y + instruction_top))" +repage png:- |
    convert png:- -format %k info:
}
timeout 10 xdotool windowactivate --sync "$window" || true
check "the window is active" test "$(xdotool getactivewindow)" = "$window"
check "before Start the instruction is hidden" test "$(colours_in_instruction)" -eq 1
xdotool key Return
check "Enter starts the dictation: the instruction shows" wait_for 3 test "$(colours_in_instruction)" -gt 1

started=$(date +%s%N)
wmctrl -i -c "$window"
if exits_within 5; then
  elapsed_ms=$((($(date +%s%N) - started) / 1000000))
  check "the manager's close ends the process with exit status 0 (got $exit_status)" test "$exit_status" -eq 0
  check "at once (${elapsed_ms} ms)" test "$elapsed_ms" -lt 1000
else
  check "the manager's close ends the process" false
fi
[ "$failures" -eq 0 ] || { cat "$session_dir/program.log" >&2; exit 1; }
echo "PASS"
