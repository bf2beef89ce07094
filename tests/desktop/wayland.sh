#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The program as a native client of a real Wayland compositor: a headless Weston of the
# test's own, on its own socket and runtime folder.
#   wayland.sh --run SUITE [ARGS...]      runs each case of SUITE (the Qt backend suite, a
#                                         GoogleTest program) on the wayland platform
#   wayland.sh --program PROGRAM LAYOUT [SHOT]
#                                         starts the program as a Wayland session would, and checks
#                                         that it stays up, shows the client area of its stored
#                                         LAYOUT in a window fixed in size, and that Weston's
#                                         screenshot (kept as SHOT) shows the window whole
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
mode=$1
shift

if [ "$mode" = --run ]; then
  start_weston
  # Each case in a process of its own, as a program has one application object: Qt 6.8's
  # Wayland client can hang for good as a later one in the same process is destroyed (its
  # event thread waits in wl_display_read_events; seen in 5 of 40 runs of the whole suite).
  mapfile -t cases < <("$@" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
  [ ${#cases[@]} -gt 0 ] || fail "$1 lists no cases"
  status=0
  for case in "${cases[@]}"; do
    QT_QPA_PLATFORM=wayland "$@" --gtest_filter="$case" --gtest_brief=1 || status=1
  done
  echo "${#cases[@]} cases on the wayland platform, each in its own process"
  exit "$status"
fi

program=$1 layout=$2 shot=${3:-}
stored_width=$(layout_number "$layout" Form1 ClientWidth)
stored_height=$(layout_number "$layout" Form1 ClientHeight)
# --debug lets weston-screenshooter read the output back.
start_weston --debug --width=1024 --height=640

# What a Wayland session sets; no X display to fall back on.
unset DISPLAY
export XDG_SESSION_TYPE=wayland
WAYLAND_DEBUG=client start_program "$program"
protocol=$session_dir/program.log
# An object in the protocol log: libwayland 1.23 writes xdg_toplevel#15, earlier ones xdg_toplevel@15.
object() { echo "$1[@#][0-9]*"; }
# sent REQUEST: the arguments of each such request the program made, oldest first.
sent() { grep -o -- "-> $(object "${1%.*}")\.${1#*.}([^)]*)" "$protocol" | sed 's/.*(\(.*\))$/\1/'; }
mapped() { sent xdg_toplevel.set_title | grep -qx '"Диктант"' && sent wl_surface.commit | grep -q '^'; }
check "the program is a Wayland client with a window titled Диктант" wait_for 20 mapped
sleep 2
check "it stays up" kill -0 "$program_pid"

# Weston offers no server-side frames, so Qt draws its own around the client area, into the
# same buffer: the window geometry is the client area and that frame. The client area is
# the rectangle Qt damages for its widgets in the first frame it shows; the frame's strips
# are damaged apart from it.
geometry=$(sent xdg_surface.set_window_geometry | tail -n 1 | tr -d ,)
read -r _ _ window_w window_h <<<"$geometry"
surface=$(grep -o "get_xdg_surface(new id $(object xdg_surface), $(object wl_surface))" "$protocol" |
  head -n 1 | grep -o "$(object wl_surface)")
first_frame_damage() {
  awk -v surface="$surface" '
    index($0, surface ".damage") { sub(/.*\(/, ""); sub(/\).*/, ""); gsub(/,/, ""); rects = rects $0 "\n" }
    index($0, surface ".attach(wl_buffer") { attached = 1 }
    index($0, surface ".commit()") { if (attached) { printf "%s", rects; exit } rects = "" }' "$protocol"
}
read -r client_x client_y client_w client_h < <(first_frame_damage | awk '{ print $3 * $4, $0 }' | sort -rn | head -n 1 | cut -d' ' -f2-)
echo "window geometry ${window_w}x$window_h, its client area ${client_w}x$client_h at $client_x,$client_y"
check "the client area is $stored_width x $stored_height" test "$client_w" = "$stored_width" -a "$client_h" = "$stored_height"
check "and inside the window geometry" test "$client_x" -ge 0 -a "$client_y" -ge 0 \
  -a $((client_x + client_w)) -le "$window_w" -a $((client_y + client_h)) -le "$window_h"
# xdg-shell counts the size limits in window geometry, so Qt 6.8 adds its frame to them;
# Qt 6.4 gives the client area's.
min=$(sent xdg_toplevel.set_min_size | tail -n 1) max=$(sent xdg_toplevel.set_max_size | tail -n 1)
echo "last asked for a size from $min to $max"
check "its window is fixed in size" test -n "$min" -a "$min" = "$max"
check "at that size" test "$min" = "$window_w, $window_h" -o "$min" = "$client_w, $client_h"

(cd "$session_dir" && weston-screenshooter) || fail "weston-screenshooter failed: $(tail -n 5 "$session_dir/weston.log")"
screenshot=$(ls "$session_dir"/wayland-screenshot-*.png)
# The window is the box of the window colour (its frame drawn by Qt in the same colour).
read -r w h x y screen_w screen_h < <(convert "$screenshot" -fill black +opaque 'rgb(239,239,239)' \
  -fill white -opaque 'rgb(239,239,239)' -trim -format '%w %h %[fx:page.x] %[fx:page.y] %W %H\n' info:)
echo "window box ${w}x$h at $x,$y on a ${screen_w}x$screen_h screen"
check "Weston shows the whole window geometry" test "$w" = "$window_w" -a "$h" = "$window_h"
check "and inside the screen" test "$x" -gt 0 -a "$y" -gt 0 -a $((x + w)) -lt "$screen_w" -a $((y + h)) -lt "$screen_h"
[ -z "$shot" ] || cp "$screenshot" "$shot"
[ "$failures" -eq 0 ] || { tail -n 20 "$protocol" >&2; exit 1; }
echo "PASS"
