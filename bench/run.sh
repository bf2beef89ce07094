#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Builds both programs (default preset) and the bench tools, then, on a private virtual
# display, measures the dictation's pacing as the screen shows it and the start-up time and
# memory against a minimal Qt window, and prints a table of each.
#
#   bench/run.sh [pacing|startup|activity|wine-pacing|loaded-pacing|emulated-pacing|explain]...
#                                  (pacing and startup when none is named)
# "activity" is the processor time and wake-ups of all threads, idle and over a dictation,
# against the reference idle over the same time; "wine-pacing" the pacing, start-up and file
# sizes of the Windows builds under Wine, 32-bit beside 64-bit; "loaded-pacing" the slider build's pacing at 2 s and the reference Qt
# program's, idle and with both processors kept busy; "emulated-pacing" the ARM builds'
# pacing under qemu-user (build/arm64, build/armhf, those that are built), beside the build
# machine's own, run by run.
# "explain" shows where start-up time and memory go: a perf profile by phase and the
# mappings whose resident memory differs between the programs.
# Run counts: FIXED_RUNS (2), SLIDER_RUNS (5), STARTUP_ROUNDS (15), SLIDER_SECONDS (3),
# PROFILE_LAUNCHES (20), ACTIVITY_ROUNDS (3), IDLE_SECONDS (10), ACTIVITY_FIXED (1: also
# the fixed build's 56 s dictation), WINE_FIXED_RUNS (2), WINE_SLIDER_RUNS (3),
# WINE_STARTUP_ROUNDS (15), LOADED_ROUNDS (3), EMULATED_FIXED_RUNS (2), EMULATED_SLIDER_RUNS (5).
set -euo pipefail
cd "$(dirname "$0")/.."

fixed_runs=${FIXED_RUNS:-2}
slider_runs=${SLIDER_RUNS:-5}
startup_rounds=${STARTUP_ROUNDS:-15}
slider_seconds=${SLIDER_SECONDS:-3}
profile_launches=${PROFILE_LAUNCHES:-20}
activity_rounds=${ACTIVITY_ROUNDS:-3}
idle_seconds=${IDLE_SECONDS:-10}
activity_fixed=${ACTIVITY_FIXED:-1}
wine_fixed_runs=${WINE_FIXED_RUNS:-2}
wine_slider_runs=${WINE_SLIDER_RUNS:-3}
wine_startup_rounds=${WINE_STARTUP_ROUNDS:-15}
loaded_rounds=${LOADED_ROUNDS:-3}
emulated_fixed_runs=${EMULATED_FIXED_RUNS:-2}
emulated_slider_runs=${EMULATED_SLIDER_RUNS:-5}
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(pacing startup)

cmake --preset default >/dev/null
cmake --build --preset default --target zapovik zapovik-fixed >/dev/null
cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/bench >/dev/null
programs=build/default/app
tools=build/bench
# The empty reference window is what the targets are set against; the one with a line of
# text tells the cost of showing text at all apart from the dictation's own.
contenders=(reference="$tools/bench-reference" reference-text="$tools/bench-reference-text"
  zapovik="$programs/zapovik" zapovik-fixed="$programs/zapovik-fixed")

results=build/bench/results/$(date +%Y%m%d-%H%M%S)
mkdir -p "$results"
# A desktop session provides this; without it Qt warns on stderr.
export XDG_RUNTIME_DIR=$results/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

source bench/lib/virtual-display.sh
start_virtual_display

echo "zapovik bench, $(date '+%Y-%m-%d %H:%M'), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg), raw figures in $results"
echo "XTest key delivery to a plain X client, ms (median max of 50): $("$tools/key-latency-probe" | cut -d' ' -f2-)"
for part in "${parts[@]}"; do
  case "$part" in
    pacing)
      {
        bench/pacing.sh "$tools/pacing-probe" fixed-8s "$fixed_runs" 8 - "$programs/zapovik-fixed"
        bench/pacing.sh "$tools/pacing-probe" slider-2s "$slider_runs" 2 - "$programs/zapovik"
        bench/pacing.sh "$tools/pacing-probe" "slider-${slider_seconds}s" "$slider_runs" "$slider_seconds" "$slider_seconds" \
          "$programs/zapovik"
      } >"$results/pacing.txt"
      echo
      awk -f bench/lib/statistics.awk -f bench/summarize-pacing.awk "$results/pacing.txt" | tee "$results/pacing-table.txt"
      ;;
    startup)
      bench/startup.sh "$tools/startup-probe" "$startup_rounds" "${contenders[@]}" >"$results/startup.txt"
      echo
      awk -v references="reference reference-text" -f bench/lib/statistics.awk -f bench/summarize-startup.awk \
        "$results/startup.txt" | tee "$results/startup-table.txt"
      ;;
    activity)
      # Each dictation is measured until 0.3 s before its program closes itself.
      activity_programs=(reference="$tools/bench-reference@-" zapovik="$programs/zapovik@2")
      lengths=13.7
      if [ "$activity_fixed" = 1 ]; then
        activity_programs+=(zapovik-fixed="$programs/zapovik-fixed@8")
        lengths="13.7 55.7"
      fi
      bench/activity.sh "$activity_rounds" "$idle_seconds" "$lengths" "${activity_programs[@]}" >"$results/activity.txt"
      echo
      awk -v reference=reference -f bench/lib/statistics.awk -f bench/summarize-activity.awk "$results/activity.txt" |
        tee "$results/activity-table.txt"
      ;;
    wine-pacing)
      # The Windows builds under Wine, 64-bit and 32-bit, in prefixes of the bench's own:
      # Wine's desktop takes the display of the first program its server starts, so they must
      # not share one with the tests. Wine draws the window's frame; pacing.sh finds the
      # client area inside it.
      for preset in windows windows-x86; do
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" --target zapovik zapovik-fixed >/dev/null
      done
      # Also at 150 % (144 dpi), where the program scales its layout, in a prefix of that scale
      # and on a display of its own as large as a laptop's at 150 %, 1920 × 1080, which holds
      # the window at its scaled place. The two kinds take turns run by run.
      for dpi in 96 144; do
        wine_prefix=$PWD/build/bench/wine-prefix-$dpi
        WINEPREFIX=$wine_prefix wineserver -w 2>/dev/null || true
        cmake/wine-run.sh --dpi "$dpi" "$wine_prefix"
        suffix=$([ "$dpi" = 96 ] || echo "-${dpi}dpi")
        screen=()
        [ "$dpi" = 96 ] || screen=(xvfb-run -a -s "-screen 0 1920x1080x24 -br -nolisten tcp")
        export PACING_WINDOW_TITLE=Диктант PACING_DPI=$dpi
        for build in "fixed-8s 8 zapovik-fixed $wine_fixed_runs" "slider-2s 2 zapovik $wine_slider_runs"; do
          read -r name period program runs <<<"$build"
          for run in $(seq "$runs"); do
            for kind in x64 x86; do
              windows=build/$([ "$kind" = x64 ] && echo windows || echo windows-x86)/app
              label=wine-$([ "$kind" = x64 ] || echo "x86-")$name$suffix
              screenshot=""
              [ "$run" != 1 ] || screenshot=$results/$label.png
              PACING_FIRST_RUN=$run PACING_SCREENSHOT=$screenshot "${screen[@]}" bench/pacing.sh "$tools/pacing-probe" \
                "$label" 1 "$period" - cmake/wine-run.sh "$wine_prefix" "$windows/$program.exe"
            done
          done
        done
        WINEPREFIX=$wine_prefix wineserver -w
      done >"$results/wine-pacing.txt" 2>"$results/wine-stderr.txt"
      unset PACING_WINDOW_TITLE PACING_DPI
      echo
      awk -f bench/lib/statistics.awk -f bench/summarize-pacing.awk "$results/wine-pacing.txt" |
        tee "$results/wine-pacing-table.txt"
      echo "client area inside Wine's window (left,top): $(awk '$3 == "client-offset" { print $1, $4 }' \
        "$results/wine-pacing.txt" | paste -sd ' ')"
      # Start-up of the 32-bit programs against the 64-bit ones, in turns, in a prefix whose
      # Wine is already up (wine-startup.sh), so that only the program's own start is timed.
      bench/wine-startup.sh "$tools/startup-probe" "$wine_startup_rounds" "$PWD/build/bench/wine-prefix-96" \
        wine-x64-zapovik=build/windows/app/zapovik.exe wine-x86-zapovik=build/windows-x86/app/zapovik.exe \
        wine-x64-zapovik-fixed=build/windows/app/zapovik-fixed.exe wine-x86-zapovik-fixed=build/windows-x86/app/zapovik-fixed.exe \
        >"$results/wine-startup.txt" 2>>"$results/wine-stderr.txt"
      echo
      for program in zapovik zapovik-fixed; do
        awk -v references="wine-x64-$program" -f bench/lib/statistics.awk -f bench/summarize-startup.awk \
          <(grep -E "^wine-x(64|86)-$program " "$results/wine-startup.txt")
        echo
      done | tee "$results/wine-startup-table.txt"
      # shellcheck disable=SC2012 # names of our own making
      ls -l build/windows/app/zapovik.exe build/windows/app/zapovik-fixed.exe build/windows-x86/app/zapovik.exe \
        build/windows-x86/app/zapovik-fixed.exe | awk '{ print "size", $5, $NF }' | tee "$results/exe-sizes.txt"
      ;;
    emulated-pacing)
      # Each ARM build under its qemu-user, run by run with this machine's own build.
      emulated=()
      for architecture in arm64 armhf; do
        if [ -x "build/$architecture/app/zapovik" ]; then
          qemu=$(sed -n 's/^ZAPOVIK_QEMU:FILEPATH=//p' "build/$architecture/CMakeCache.txt")
          emulated+=("$architecture=$qemu build/$architecture/app")
        fi
      done
      [ ${#emulated[@]} -gt 0 ] || { echo "emulated-pacing: no ARM build: cmake --build --preset arm64 (or armhf) first" >&2; exit 1; }
      {
        for plan in "fixed-8s $emulated_fixed_runs 8 zapovik-fixed" "slider-2s $emulated_slider_runs 2 zapovik"; do
          read -r name runs seconds program <<<"$plan"
          for run in $(seq "$runs"); do
            PACING_FIRST_RUN=$run bench/pacing.sh "$tools/pacing-probe" "x86-64-$name" 1 "$seconds" - "$programs/$program"
            for entry in "${emulated[@]}"; do
              read -r qemu folder <<<"${entry#*=}"
              PACING_FIRST_RUN=$run bench/pacing.sh "$tools/pacing-probe" "${entry%%=*}-$name" 1 "$seconds" - "$qemu" "$folder/$program"
            done
          done
        done
      } >"$results/emulated-pacing.txt"
      echo
      awk -f bench/lib/statistics.awk -f bench/summarize-pacing.awk "$results/emulated-pacing.txt" | tee "$results/emulated-pacing-table.txt"
      ;;
    loaded-pacing)
      # Rounds of four interleaved runs: the reference and zapovik, idle, then each beside
      # two cpu-load processes, one per processor, started before the program and ended
      # after it (and bounded by themselves to a little more than one run).
      {
        for round in $(seq "$loaded_rounds"); do
          for load in idle loaded; do
            for contender in reference zapovik; do
              if [ "$contender" = reference ]; then command=("$tools/bench-reference-pacing" 2000); else command=("$programs/zapovik"); fi
              burners=()
              if [ "$load" = loaded ]; then
                for _ in 1 2; do "$tools/cpu-load" 40 & burners+=($!); done
                trap 'kill "${burners[@]}" 2>/dev/null; stop_virtual_display' EXIT
              fi
              PACING_FIRST_RUN=$round bench/pacing.sh "$tools/pacing-probe" "$contender-$load" 1 2 - "${command[@]}"
              for pid in "${burners[@]}"; do
                # Processor seconds the load had, against the seconds it ran: 1 is a whole processor.
                read -r user system start < <(awk '{ print $14, $15, $22 }' "/proc/$pid/stat")
                ticks=$(getconf CLK_TCK)
                uptime=$(cut -d' ' -f1 /proc/uptime)
                echo "$contender-$load $round load-share $(echo "($user + $system) / ($uptime * $ticks - $start)" | bc -l)"
                kill "$pid"
                wait "$pid" 2>/dev/null || true
              done
              trap stop_virtual_display EXIT
            done
          done
        done
      } >"$results/loaded-pacing.txt"
      echo
      awk -f bench/lib/statistics.awk -f bench/summarize-pacing.awk "$results/loaded-pacing.txt" |
        tee "$results/loaded-pacing-table.txt"
      awk '$3 == "load-share" { sum[$1] += $4; n[$1]++ } END { for (l in sum) printf "%s: each load process had %.2f of a processor\n", l, sum[l] / n[l] }' \
        "$results/loaded-pacing.txt" | tee -a "$results/loaded-pacing-table.txt"
      ;;
    explain)
      echo
      bench/profile-startup.sh "$profile_launches" "${contenders[@]}" | tee "$results/profile.txt"
      {
        bench/compare-memory.sh "$tools/bench-reference" "$tools/bench-reference-text"
        echo
        bench/compare-memory.sh "$tools/bench-reference-text" "$programs/zapovik"
      } | tee "$results/memory-by-mapping.txt"
      ;;
    *) echo "unknown part $part: name pacing, startup, activity, wine-pacing, loaded-pacing or explain" >&2; exit 2 ;;
  esac
done
