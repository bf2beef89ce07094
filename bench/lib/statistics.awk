# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Shared by the bench summaries (plain POSIX awk, as Debian's mawk has no sort).

# The median of values[1..count].
function median(values, count,    sorted, i, j, value) {
  if (count == 0) return 0
  for (i = 1; i <= count; i++) {
    value = values[i]
    for (j = i - 1; j >= 1 && sorted[j] > value; j--) sorted[j + 1] = sorted[j]
    sorted[j + 1] = value
  }
  if (count % 2 == 1) return sorted[(count + 1) / 2]
  return (sorted[count / 2] + sorted[count / 2 + 1]) / 2
}

# The value of values[1..count] farthest from zero, with its sign.
function worst(values, count,    i, result) {
  result = values[1]
  for (i = 2; i <= count; i++) if (abs(values[i]) > abs(result)) result = values[i]
  return result
}

function largest(values, count,    i, result) {
  result = values[1]
  for (i = 2; i <= count; i++) if (values[i] > result) result = values[i]
  return result
}

function abs(value) { return value < 0 ? -value : value }
