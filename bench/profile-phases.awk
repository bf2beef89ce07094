# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Reads `perf script -F comm,period,ip,sym,dso` of several launches of one program and
# prints the processor time per launch spent in each start-up phase, in ms. A sample goes
# to the first phase, in the order below, that any frame of its call stack belongs to;
# stacks are often cut short, so libraries stand in for the functions that call them.
# Set -v launches=N.
BEGIN {
  phase[1] = "fontconfig set-up";           pattern[1] = "Fc[A-Z][a-zA-Z]+ |libfontconfig|libexpat|ensureFontDatabase|populateFontDatabase"
  phase[2] = "font files and glyphs";      pattern[2] = "QFontDatabasePrivate::load|QFontEngineFT|libfreetype|QFontconfigDatabase::fontEngine"
  phase[3] = "text shaping";               pattern[3] = "shapeText|libharfbuzz"
  phase[4] = "layout reading";             pattern[4] = "readLayout|parseLayout"
  phase[5] = "first paint";                pattern[5] = "QWidgetRepaintManager|QFusionStyle::draw|QPainter|QRasterPaintEngine"
  phase[6] = "widgets and window";         pattern[6] = "QtBackend::createPeer|TForm|TApplication|QWidget::|QXcbWindow"
  phase[7] = "Qt and X11 start-up";        pattern[7] = "QApplication::QApplication|QGuiApplicationPrivate|QCoreApplication|QXcbConnection|QXcbIntegration"
  phase[8] = "loading the libraries";      pattern[8] = "ld-linux|_dl_|execve|load_elf_binary"
  phases = 8
  other = "other"
  RS = ""
  FS = "\n"
}
$1 ~ /^(timeout|sh|perf) / { next }
{
  split($1, header, " +")
  period = header[2]
  chosen = other
  if ($1 ~ /^(QDBusConnection|QXcbEventQueue)/) {
    chosen = "Qt's helper threads"
  } else {
    for (p = 1; p <= phases && chosen == other; p++) {
      for (i = 2; i <= NF; i++) if ($i ~ pattern[p]) { chosen = phase[p]; break }
    }
  }
  nanoseconds[chosen] += period
  total += period
}
END {
  printf "%-24s %8s %6s\n", "phase", "ms", "share"
  for (p = 1; p <= phases; p++) show(phase[p])
  show("Qt's helper threads")
  show(other)
  printf "%-24s %8.2f\n", "all", total / 1e6 / launches
}
function show(name) { printf "%-24s %8.2f %5.1f%%\n", name, nanoseconds[name] / 1e6 / launches, 100 * nanoseconds[name] / total }
