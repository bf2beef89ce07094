#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The program as a native client of a real Wayland compositor: a headless Weston of the
# test's own, on its own socket and runtime folder.
#   wayland.sh --run COMMAND...           runs COMMAND (the Qt backend suite) on the wayland platform
#   wayland.sh --program PROGRAM [SHOT]   starts the program as a Wayland session would, and checks
#                                         that it stays up, asks for a fixed 500 x 148 window, and
#                                         shows it whole in Weston's screenshot (kept as SHOT)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
mode=$1
shift

if [ "$mode" = --run ]; then
  start_weston
  QT_QPA_PLATFORM=wayland "$@"
  exit
fi

program=$1 shot=${2:-}
# --debug lets weston-screenshooter read the output back.
start_weston --debug --width=1024 --height=640

# What a Wayland session sets; no X display to fall back on.
unset DISPLAY
export XDG_SESSION_TYPE=wayland
WAYLAND_DEBUG=client start_program "$program"
protocol=$session_dir/program.log
mapped() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Диктант")' "$protocol" && grep -q 'wl_surface@[0-9]*\.commit' "$protocol"; }
check "the program is a Wayland client with a window titled Диктант" wait_for 20 mapped
sleep 2
check "it stays up" kill -0 "$program_pid"
check "its window is at least 500 x 148" grep -q 'xdg_toplevel@[0-9]*\.set_min_size(500, 148)' "$protocol"
check "and at most 500 x 148: fixed in size" grep -q 'xdg_toplevel@[0-9]*\.set_max_size(500, 148)' "$protocol"

(cd "$session_dir" && weston-screenshooter) || fail "weston-screenshooter failed: $(tail -n 5 "$session_dir/weston.log")"
screenshot=$(ls "$session_dir"/wayland-screenshot-*.png)
# The window is the box of the window colour (its frame drawn by Qt in the same colour).
read -r w h x y screen_w screen_h < <(convert "$screenshot" -fill black +opaque 'rgb(239,239,239)' \
  -fill white -opaque 'rgb(239,239,239)' -trim -format '%w %h %[fx:page.x] %[fx:page.y] %W %H\n' info:)
echo "window box ${w}x$h at $x,$y on a ${screen_w}x$screen_h screen"
check "the window shows at least 500 x 148" test "$w" -ge 500 -a "$h" -ge 148
check "and whole, inside the screen" test "$x" -gt 0 -a "$y" -gt 0 -a $((x + w)) -lt "$screen_w" -a $((y + h)) -lt "$screen_h"
[ -z "$shot" ] || cp "$screenshot" "$shot"
[ "$failures" -eq 0 ] || { tail -n 20 "$protocol" >&2; exit 1; }
echo "PASS"
