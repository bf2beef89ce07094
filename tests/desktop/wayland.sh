#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The program as a native client of a real Wayland compositor: a headless Weston of the
# test's own, on its own socket and runtime folder.
#   wayland.sh --run SUITE [ARGS...]      runs each case of SUITE (the Qt backend suite, a
#                                         GoogleTest program) on the wayland platform
#   wayland.sh --close-box PROGRAM [TIMES]
#                                         starts the program as a Wayland session would, TIMES
#                                         times (once unless given), in a Weston whose screen is
#                                         a window on a private X display, clicks its window's
#                                         close box there, and checks that it ends within a second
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
  # Each case in a process of its own, as a program has one application object: on Wayland
  # the backend leaves Qt's to the process's end (components/qt/backend.cpp).
  mapfile -t cases < <("$@" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
  [ ${#cases[@]} -gt 0 ] || fail "$1 lists no cases"
  status=0
  for case in "${cases[@]}"; do
    QT_QPA_PLATFORM=wayland "$@" --gtest_filter="$case" --gtest_brief=1 || status=1
  done
  echo "${#cases[@]} cases on the wayland platform, each in its own process"
  exit "$status"
fi

if [ "$mode" = --close-box ]; then
  program=$1 times=${2:-1}
  start_xvfb
  start_weston_on x11-backend.so --width=800 --height=600
  screen=$session_dir/screen.png
  # The window's box, in the window colour (its frame drawn by Qt in the same colour), on
  # Weston's screen, once Weston has faded it in.
  window_box() {
    import -window root "$screen" 2>/dev/null &&
      convert "$screen" -fill black +opaque 'rgb(239,239,239)' -fill white -opaque 'rgb(239,239,239)' \
        -trim -format '%w %h %[fx:page.x] %[fx:page.y]\n' info: 2>/dev/null
  }
  shown() { read -r w h x y < <(window_box) && [ "$w" -gt 200 ] && [ "$h" -gt 100 ]; }
  not_shown() { ! shown; }
  # The close box: the glyph at the right end of the title bar, right of the maximize box,
  # once Qt has drawn it: dark, or grey where Weston has not made the window the active one.
  # It is looked for inside the frame's edges, where the wallpaper, which can have a pixel of
  # the window colour beside the box, does not reach.
  close_box() {
    shown && read -r gw gh gx gy < <(convert "$screen" -crop "24x24+$((x + w - 28))+$((y + 4))" -threshold 85% \
      -negate -trim -format '%w %h %[fx:page.x] %[fx:page.y]\n' info: 2>/dev/null) &&
      [ "$gw" -ge 6 ] && [ "$gw" -lt 24 ] && [ "$gh" -ge 6 ] && [ "$gh" -lt 24 ]
  }
  for run in $(seq "$times"); do
    # The pointer off Weston's screen, out of the screenshots, and not where the last run's
    # click left it over the new window: Qt takes a click only where the pointer went to.
    xdotool mousemove 1100 900
    start_program env -u DISPLAY XDG_SESSION_TYPE=wayland "$program"
    if ! wait_for 20 close_box; then
      kill -0 "$program_pid" 2>/dev/null && running=running || running="not running"
      fail "run $run: no window with a close box on Weston's screen (the program $running; the window's box last seen: ${w:-none}x${h:-none} at ${x:-?},${y:-?}): $(tail -n 5 "$session_dir/program.log")"
    fi
    xdotool mousemove $((gx + gw / 2)) $((gy + gh / 2)) sleep 0.1 click 1
    exits_within 1 || fail "run $run: the program still runs 1 s after its close box was clicked"
    [ "$exit_status" -eq 0 ] || fail "run $run: the program exited with $exit_status"
    # Weston fades a closed window out: the next run looks for its own.
    wait_for 5 not_shown || fail "run $run: the window stays on Weston's screen after the program ended"
  done
  echo "PASS: closed by its close box on Wayland, $times times, each ended within a second"
  exit 0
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
