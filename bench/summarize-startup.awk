# Turns the lines of startup.sh ("LABEL ROUND KEY VALUE") into one table of medians, with
# the ratios against the program labelled by -v reference=LABEL. Needs lib/statistics.awk.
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

END {
  print "Start-up and memory: medians over interleaved runs; ms from fork, MiB resident after 1 s idle"
  printf "%-14s %4s %7s %7s %9s %7s %7s %7s %7s %9s %7s %7s\n", "program", "runs", "mapped", "painted",
         "paint max", "cpu", "VmRSS", "RssAnon", "RssFile", "paint/ref", "cpu/ref", "RSS/ref"
  paintRef = medianOf(reference, "painted-ms")
  cpuRef = medianOf(reference, "cpu-ms")
  rssRef = medianOf(reference, "VmRSS-kB")
  for (i = 1; i <= labels; i++) {
    label = order[i]
    printf "%-14s %4d %7.1f %7.1f %9.1f %7.1f %7.1f %7.1f %7.1f %9.2f %7.2f %7.2f\n", label, rounds[label],
           medianOf(label, "mapped-ms"), medianOf(label, "painted-ms"), largestOf(label, "painted-ms"),
           medianOf(label, "cpu-ms"), medianOf(label, "VmRSS-kB") / 1024, medianOf(label, "RssAnon-kB") / 1024,
           medianOf(label, "RssFile-kB") / 1024, medianOf(label, "painted-ms") / paintRef,
           medianOf(label, "cpu-ms") / cpuRef, medianOf(label, "VmRSS-kB") / rssRef
  }
}
