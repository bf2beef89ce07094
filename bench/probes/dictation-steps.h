// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

// What the pacing probe can see change on the dictation window.
enum class Sight { instruction, word, windowGone };

// A change seen at one look, in milliseconds after Start: it happened after the previous
// look and by this one.
struct ObservedChange {
  Sight sight;
  double millisecondsAfterStart;
  double notBeforeMilliseconds;
};

// When each step of the dictation became visible, in milliseconds after Start:
// 0 the instruction appears, 1..5 the words, 6 the end message with the word line blanked,
// 7 the window goes. Anything seen that does not fit that order is listed as an anomaly.
struct DictationSteps {
  std::map<int, ObservedChange> shownAt;
  std::vector<std::string> anomalies;
};

inline constexpr int lastStep = 7;

DictationSteps assignSteps(const std::vector<ObservedChange>& changes, double periodMilliseconds);
