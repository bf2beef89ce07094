// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// One word of a dictation: as the learner sees it, with "..." for each group of letters to
// insert, and whole, as the answer.
struct TDictationWord {
  std::string prompt;
  std::string answer;

  bool operator==(const TDictationWord&) const = default;
};
