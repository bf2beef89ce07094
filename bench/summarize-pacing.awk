# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Turns the lines of pacing.sh ("LABEL RUN KEY VALUES...") into one table: for every step,
# the median and the worst error over the runs of each build. Needs lib/statistics.awk.
{
  label = $1
  if (!(label in runs)) order[++labels] = label
  if ($2 > runs[label]) runs[label] = $2
}
$3 == "step" {
  key = label SUBSEP $4
  stepError[key, ++stepCount[key]] = $5
  runStep[label, $2, $4] = $5
  uncertainty[label, ++uncertainties[label]] = $5 - $6
}
$3 == "key-round-trip-ms" { roundTrip[label, ++roundTrips[label]] = $4 }
$3 == "poll-gap-ms" { gapMedian[label, ++polls[label]] = $4; gapMax[label, polls[label]] = $5 }
$3 == "look-ms" { lookMedian[label, ++looks[label]] = $4; lookMax[label, looks[label]] = $5 }
$3 == "anomaly" || $3 == "probe-status" || ($3 == "exit-status" && $4 != 0) { problems[++problemCount] = $0 }

# Copies table[key, 1..n] into values and returns n.
function gather(table, key, n, values,    i) {
  split("", values)
  for (i = 1; i <= n; i++) values[i] = table[key, i]
  return n
}

# A column as wide as its widest heading, and at least 26.
function cell(text) { printf "%" cellWidth "s", text }

function stepCell(label, k,    key, values, n) {
  key = label SUBSEP k
  n = gather(stepError, key, stepCount[key], values)
  if (n == 0) return "not seen"
  return sprintf("%.1f / %.1f%s", median(values, n), worst(values, n), n < runs[label] ? " (" n " runs)" : "")
}

function medianMaxCell(table, label, n,    values) {
  gather(table, label, n, values)
  return sprintf("%.2f / %.2f", median(values, n), largest(values, n))
}

# How much later the fifth word came than the first, relative to their due times, per run:
# the growth of the error along the dictation.
function growthCell(label,    run, n, values) {
  n = 0
  split("", values)
  for (run = 1; run <= runs[label]; run++) {
    if ((label, run, 1) in runStep && (label, run, 5) in runStep) values[++n] = runStep[label, run, 5] - runStep[label, run, 1]
  }
  if (n == 0) return "not seen"
  return sprintf("%.1f / %.1f", median(values, n), worst(values, n))
}

# Per run, the worst (farthest from zero) error of the steps after Start, words to window
# gone: the median over the runs and the worst of them.
function worstOfRunCell(label,    run, k, n, values, step, count, worstSoFar) {
  n = 0
  split("", values)
  for (run = 1; run <= runs[label]; run++) {
    count = 0
    for (k = 1; k <= 7; k++) {
      if ((label, run, k) in runStep) {
        step = runStep[label, run, k]
        if (count == 0 || abs(step) > abs(worstSoFar)) worstSoFar = step
        count++
      }
    }
    if (count > 0) values[++n] = worstSoFar
  }
  if (n == 0) return "not seen"
  return sprintf("%.1f / %.1f", median(values, n), worst(values, n))
}

# A row of the median of the runs' medians and the largest of their maxima.
function spreadRow(title, medianTable, maximumTable, runCount,    i, n, medians, maxima) {
  printf "%-18s", title
  for (i = 1; i <= labels; i++) {
    n = gather(medianTable, order[i], runCount[order[i]], medians)
    gather(maximumTable, order[i], runCount[order[i]], maxima)
    cell(sprintf("%.2f / %.2f", median(medians, n), largest(maxima, n)))
  }
  print ""
}

END {
  cellWidth = 26
  for (i = 1; i <= labels; i++) {
    heading = order[i] ", " runs[order[i]] " runs"
    if (length(heading) + 2 > cellWidth) cellWidth = length(heading) + 2
  }
  shown[0] = "instruction"; shown[6] = "end message"; shown[7] = "window gone"
  for (k = 1; k <= 5; k++) shown[k] = "word " k
  print "Pacing: time each step k showed on the screen minus k x T after Start was sent, in ms,"
  print "median / worst over the runs (step 0, the instruction appearing, is the key-to-screen delay)"
  printf "%-18s", "k  shown"
  for (i = 1; i <= labels; i++) cell(order[i] ", " runs[order[i]] " runs")
  print ""
  for (k = 0; k <= 7; k++) {
    printf "%-18s", k "  " shown[k]
    for (i = 1; i <= labels; i++) cell(stepCell(order[i], k))
    print ""
  }
  printf "%-18s", "worst of a run"
  for (i = 1; i <= labels; i++) cell(worstOfRunCell(order[i]))
  print ""
  printf "%-18s", "word 5 - word 1"
  for (i = 1; i <= labels; i++) cell(growthCell(order[i]))
  print ""
  spreadRow("poll gap med/max", gapMedian, gapMax, polls)
  spreadRow("look took med/max", lookMedian, lookMax, looks)
  printf "%-18s", "step uncertainty"
  for (i = 1; i <= labels; i++) cell(medianMaxCell(uncertainty, order[i], uncertainties[order[i]]))
  print ""
  printf "%-18s", "key round trip"
  for (i = 1; i <= labels; i++) cell(medianMaxCell(roundTrip, order[i], roundTrips[order[i]]))
  print ""
  for (i = 1; i <= problemCount; i++) print "problem: " problems[i]
}
