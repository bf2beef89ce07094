// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "dictation.h"

#include <string>
#include <variant>

// The learner picks the answer time on the slider, within a range the teacher set.
struct TAnswerTimeChoice {
  int fewest = 0;
  int most = 0;
  int first = 0;

  bool operator==(const TAnswerTimeChoice&) const = default;
};

// A teacher's own dictation: its words and end message, and what it sets over the stored
// layout's values when its window is made: the title, the instruction and the answer time,
// fixed in seconds or the learner's choice.
struct TOwnDictation {
  std::string title;
  std::string instruction;
  TDictation dictation;
  std::variant<int, TAnswerTimeChoice> answerTime;

  bool operator==(const TOwnDictation&) const = default;
};

[[nodiscard]] inline bool learnerChoosesAnswerTime(const TOwnDictation& own) {
  return std::holds_alternative<TAnswerTimeChoice>(own.answerTime);
}
