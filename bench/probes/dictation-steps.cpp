// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "dictation-steps.h"

#include <cmath>
#include <set>
#include <utility>

namespace {
// Turns raw sightings of screen changes into a timetable of dictation steps. Each change is
// rounded to its nearest step, checked against what that step may show, and either kept or listed
// as an anomaly; steps left without a change are reported afterwards.
constexpr int endMessageStep = 6;

// The instruction and the word share step 6, because the end message changes both lines.
bool expected(Sight sight, int step) {
  switch (sight) {
  case Sight::instruction: return step == 0 || step == endMessageStep;
  case Sight::word: return step >= 1 && step <= endMessageStep;
  case Sight::windowGone: return step == lastStep;
  }
  return false;
}

std::string describe(Sight sight, double milliseconds) {
  const char* name = sight == Sight::instruction ? "instruction" : sight == Sight::word ? "word" : "window gone";
  return std::string(name) + " changed at " + std::to_string(milliseconds) + " ms";
}
}  // namespace

DictationSteps assignSteps(const std::vector<ObservedChange>& changes, double periodMilliseconds) {
  DictationSteps steps;
  std::set<std::pair<Sight, int>> seen;
  for (const auto& change : changes) {
    // Rounds to the nearest period: with a period of 2000 ms, a change at 2900 ms (1.45) is step 1
    // and one at 3100 ms (1.55) is step 2.
    const int step = static_cast<int>(std::lround(change.millisecondsAfterStart / periodMilliseconds));
    if (!expected(change.sight, step)) {
      steps.anomalies.push_back("unexpected: " + describe(change.sight, change.millisecondsAfterStart));
      continue;
    }
    // The key pairs sight with step, so both changes of step 6 pass while a repeat of either does
    // not.
    if (!seen.insert({change.sight, step}).second) {
      steps.anomalies.push_back("second change in one step: " + describe(change.sight, change.millisecondsAfterStart));
      continue;
    }
    // The end message step is complete once both of its changes are on the screen.
    auto [entry, inserted] = steps.shownAt.try_emplace(step, change);
    // Only step 6 can find an entry already here; the later time wins whatever the order of the
    // changes.
    if (!inserted && change.millisecondsAfterStart > entry->second.millisecondsAfterStart) {
      entry->second = change;
    }
  }
  for (int step = 0; step <= lastStep; ++step) {
    if (!steps.shownAt.contains(step)) {
      steps.anomalies.push_back("step " + std::to_string(step) + " never became visible");
    }
  }
  // One change is enough to put step 6 in shownAt, so the loop above cannot tell that the other is
  // absent.
  if (!seen.contains({Sight::word, endMessageStep}) || !seen.contains({Sight::instruction, endMessageStep})) {
    steps.anomalies.push_back("the end message step did not change both the instruction and the word line");
  }
  return steps;
}
