# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The table of bench/install.sh: per release and job, the packages, the download, and the
# medians of the install, the build and both; the run job's time as a ratio of the test job's.
# Input lines: RELEASE JOB PACKAGES BYTES INSTALL_SECONDS BUILD_SECONDS
{
  key = $1 " " $2
  if (!(key in count)) { keys[++keyCount] = key }
  n = ++count[key]
  packages[key] = $3; bytes[key] = $4
  install[key, n] = $5; build[key, n] = $6; total[key, n] = $5 + $6
}
function column(table, key,    values, i) {
  for (i = 1; i <= count[key]; i++) values[i] = table[key, i]
  return median(values, count[key])
}
END {
  printf "%-9s %-5s %9s %9s %11s %9s %9s %8s\n", "release", "job", "packages", "MB", "install s", "build s", "total s", "runs"
  for (k = 1; k <= keyCount; k++) {
    key = keys[k]
    split(key, parts, " ")
    medianTotal[key] = column(total, key)
    printf "%-9s %-5s %9d %9.0f %11.1f %9.1f %9.1f %8d\n", parts[1], parts[2], packages[key], bytes[key] / 1e6,
           column(install, key), column(build, key), medianTotal[key], count[key]
  }
  for (k = 1; k <= keyCount; k++) {
    split(keys[k], parts, " ")
    if (parts[2] == "run" && ((parts[1] " test") in medianTotal))
      printf "%s: the run job takes %.2f x the test job's time, %.2f x its packages\n", parts[1],
             medianTotal[keys[k]] / medianTotal[parts[1] " test"], packages[keys[k]] / packages[parts[1] " test"]
  }
}
