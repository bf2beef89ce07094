#!/usr/bin/env bash
# Measures the pacing of the Windows programs under Wine as the screen shows it, with the
# pacing probe of bench/ on a private virtual display: for each step k, when it appeared
# minus k x T after Start was pressed. Prints the table of bench/summarize-pacing.awk.
#
#   scripts/bench-windows.sh        (runs: FIXED_RUNS 2, SLIDER_RUNS 5; SLIDER_SECONDS 3)
#
# The probe reads the client area at the top left of the program's X window, as a window
# manager frames it; so here Wine leaves the frame to a window manager. There is none on
# the virtual display, and Wine then hides a window only after two seconds: the last step,
# the window going, shows that delay, which a desktop does not have.
set -euo pipefail
cd "$(dirname "$0")/.."
fixed_runs=${FIXED_RUNS:-2}
slider_runs=${SLIDER_RUNS:-5}
slider_seconds=${SLIDER_SECONDS:-3}

cmake --preset windows >/dev/null
cmake --build --preset windows --target zapovik zapovik-fixed >/dev/null
work=build/windows/bench
cmake -S bench -B "$work/tools" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/tools" --target pacing-probe >/dev/null

prefix=$PWD/$work/prefix
mkdir -p "$work"
cmake/wine-run.sh "$prefix"
WINEPREFIX=$prefix WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
for program in zapovik zapovik-fixed; do
  printf '#!/bin/sh\nexec %s %s %s\n' "$PWD/cmake/wine-run.sh" "$prefix" "$PWD/build/windows/app/$program.exe" \
    >"$work/$program.sh"
  chmod +x "$work/$program.sh"
done

results=$work/pacing-$(date +%Y%m%d-%H%M%S).txt
probe=$work/tools/pacing-probe
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
  bench/pacing.sh $probe windows-fixed-8s $fixed_runs 8 - $work/zapovik-fixed.sh
  bench/pacing.sh $probe windows-slider-2s $slider_runs 2 - $work/zapovik.sh
  bench/pacing.sh $probe windows-slider-${slider_seconds}s $slider_runs $slider_seconds $slider_seconds $work/zapovik.sh
  WINEPREFIX=$prefix wineserver -w" >"$results" 2>/dev/null
echo "zapovik on Windows under Wine $(WINEDEBUG=-all wine --version), raw figures in $results"
awk -f bench/lib/statistics.awk -f bench/summarize-pacing.awk "$results"
