# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# The whole dictations that both desktop platforms run, from the keyboard as a learner
# would, one a line: the test's name, the program, then run-dictation.sh's arguments.
# tests/program (Linux) and tests/win32 (under Wine) each add their platform's own beside.
set(zapovik_dictation_cases
  "fixed-runs-56s-to-its-end zapovik-fixed --period 8"
  "slider-runs-14s-at-its-stored-pace zapovik --period 2"
  "slider-set-to-5s-runs-35s zapovik --period 5 --slider-to 5"
  "fixed-closed-before-start zapovik-fixed --before-start --close-after 1"
  "fixed-closed-between-words zapovik-fixed --period 8 --close-after 10"
  "slider-closed-right-after-start zapovik --period 2 --close-after 0.1"
  "slider-closed-on-the-end-message zapovik --period 2 --close-after 12.5"
  "slider-closed-on-a-tick zapovik --period 2 --close-after 4"
  "input-storm-starts-one-dictation-at-the-last-pace zapovik --period 3 --slider-to 3 --storm")
