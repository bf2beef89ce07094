# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Turns the lines of activity.sh ("LABEL ROUND PHASE SECONDS TID NAME CPU_NS SLICES
# SWITCHES") into a table of medians per program and measured stretch, the ratios against
# the reference measured idle over the same time, and the wake-ups per thread.
# Set -v reference=LABEL. Needs lib/statistics.awk.
{
  stretch = $1 SUBSEP $3 SUBSEP $4
  if (!(stretch in known)) { known[stretch] = 1; order[++stretches] = stretch }
  if (!(($1, $3, $4, $2) in seen)) { seen[$1, $3, $4, $2] = 1; roundOf[stretch, ++rounds[stretch]] = $2 }
  cpu[stretch, $2] += $7 / 1e6
  slices[stretch, $2] += $8
  switches[stretch, $2] += $9
  thread = stretch SUBSEP $6
  if (!(thread in threadKnown)) { threadKnown[thread] = 1; threadOrder[stretch, ++threads[stretch]] = $6 }
  threadSwitches[thread, $2] += $9
  threadCpu[thread, $2] += $7 / 1e6
}

# The median or largest over the rounds of table[stretch, round] (which = "median" or "largest").
function over(table, stretch, which,    values, i) {
  for (i = 1; i <= rounds[stretch]; i++) values[i] = table[stretch, roundOf[stretch, i]] + 0
  return which == "median" ? median(values, rounds[stretch]) : largest(values, rounds[stretch])
}

function threadOver(table, stretch, name,    values, i) {
  for (i = 1; i <= rounds[stretch]; i++) values[i] = table[stretch, name, roundOf[stretch, i]] + 0
  return median(values, rounds[stretch])
}

function ratio(value, base) { return base == 0 ? (value == 0 ? "0/0" : "inf") : sprintf("%.2f", value / base) }

END {
  print "Activity: all threads, medians (and largest) over interleaved rounds"
  printf "%-15s %-10s %6s %4s %12s %16s %10s %9s %9s\n", "program", "stretch", "s", "runs", "cpu ms", "wake-ups",
         "slices", "cpu×ref", "wake×ref"
  for (i = 1; i <= stretches; i++) {
    s = order[i]
    split(s, part, SUBSEP)
    base = reference SUBSEP "idle" SUBSEP part[3]
    printf "%-15s %-10s %6s %4d %5.2f (%5.2f) %7d (%6d) %10d %9s %9s\n", part[1], part[2], part[3], rounds[s],
           over(cpu, s, "median"), over(cpu, s, "largest"), over(switches, s, "median"), over(switches, s, "largest"),
           over(slices, s, "median"), ratio(over(cpu, s, "median"), over(cpu, base, "median")),
           ratio(over(switches, s, "median"), over(switches, base, "median"))
  }
  print ""
  print "Wake-ups (context switches) per thread, medians over the rounds"
  for (i = 1; i <= stretches; i++) {
    s = order[i]
    split(s, part, SUBSEP)
    line = sprintf("%-15s %-10s %6s:", part[1], part[2], part[3])
    for (t = 1; t <= threads[s]; t++) {
      name = threadOrder[s, t]
      line = line sprintf(" %s %d (%.2f ms)", name, threadOver(threadSwitches, s, name), threadOver(threadCpu, s, name))
    }
    print line
  }
}
