# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Turns the lines of startup.sh ("LABEL ROUND KEY VALUE") into a table of medians and the
# ratios of every program against the references. Set -v references="LABEL..." (the first
# is the one the targets are set against). Needs lib/statistics.awk.
{
  label = $1
  if (!(label in rounds)) order[++labels] = label
  if ($2 > rounds[label]) rounds[label] = $2
  figure[label, $3, ++count[label, $3]] = $4
}

function medianOf(label, key,    values, i, n) {
  n = count[label, key]
  for (i = 1; i <= n; i++) values[i] = figure[label, key, i]
  return median(values, n)
}

function largestOf(label, key,    values, i, n) {
  n = count[label, key]
  for (i = 1; i <= n; i++) values[i] = figure[label, key, i]
  return largest(values, n)
}

function ratio(label, reference, key) { return medianOf(label, key) / medianOf(reference, key) }

END {
  referenceCount = split(references, reference, " ")
  for (r = 1; r <= referenceCount; r++) isReference[reference[r]] = 1
  # The first column as wide as the longest name, and at least 16.
  nameWidth = 16
  for (i = 1; i <= labels; i++) if (length(order[i]) > nameWidth) nameWidth = length(order[i])
  print "Start-up and memory: medians over interleaved runs; ms from fork, MiB resident after 1 s idle"
  printf "%-" nameWidth "s %4s %7s %7s %9s %7s %7s %7s %7s\n", "program", "runs", "mapped", "painted", "paint max", "cpu",
         "VmRSS", "RssAnon", "RssFile"
  for (i = 1; i <= labels; i++) {
    label = order[i]
    printf "%-" nameWidth "s %4d %7.1f %7.1f %9.1f %7.1f %7.1f %7.1f %7.1f\n", label, rounds[label],
           medianOf(label, "mapped-ms"), medianOf(label, "painted-ms"), largestOf(label, "painted-ms"),
           medianOf(label, "cpu-ms"), medianOf(label, "VmRSS-kB") / 1024, medianOf(label, "RssAnon-kB") / 1024,
           medianOf(label, "RssFile-kB") / 1024
  }
  print ""
  ratioWidth = 33
  for (i = 1; i <= labels; i++) {
    for (r = 1; r <= referenceCount; r++) {
      if (length(order[i] " / " reference[r]) > ratioWidth) ratioWidth = length(order[i] " / " reference[r])
    }
  }
  printf "%-" ratioWidth "s %8s %8s %8s\n", "ratio of medians", "painted", "cpu", "VmRSS"
  for (i = 1; i <= labels; i++) {
    if (order[i] in isReference) continue
    for (r = 1; r <= referenceCount; r++) {
      printf "%-" ratioWidth "s %8.2f %8.2f %8.2f\n", order[i] " / " reference[r], ratio(order[i], reference[r], "painted-ms"),
             ratio(order[i], reference[r], "cpu-ms"), ratio(order[i], reference[r], "VmRSS-kB")
    }
  }
}
