// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "marked-word.h"

// Builds prompt and answer in one pass: text outside brackets goes to both, text inside only to
// the answer. A misplaced bracket or an empty group stops it with the word half built, so callers
// must see None in problem before using the word.
TMarkedWord readMarkedWord(std::string_view marked) {
  TMarkedWord result;
  bool inGroup = false;
  bool groupEmpty = true;
  bool anyGroup = false;
  for (const char c : marked) {
    if (c == '[') {
      if (inGroup) {
        result.problem = TMarkProblem::Nested;
        return result;
      }
      inGroup = true;
      groupEmpty = true;
      result.word.prompt += "...";
    } else if (c == ']') {
      if (!inGroup) {
        result.problem = TMarkProblem::Unopened;
        return result;
      }
      if (groupEmpty) {
        result.problem = TMarkProblem::EmptyGroup;
        return result;
      }
      inGroup = false;
      anyGroup = true;
    } else {
      if (inGroup) {
        // Spaces alone leave the group empty, so "[ ]" is refused like "[]".
        groupEmpty = groupEmpty && c == ' ';
      } else {
        result.word.prompt += c;
      }
      result.word.answer += c;
    }
  }
  if (inGroup) {
    result.problem = TMarkProblem::Unclosed;
  } else if (!anyGroup) {
    result.problem = TMarkProblem::NoGroup;
  }
  return result;
}
