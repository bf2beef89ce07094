// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "dictation-word.h"

#include <string_view>

// What keeps a word's marks from saying which letters the learner inserts.
enum class TMarkProblem { None, NoGroup, EmptyGroup, Unclosed, Unopened, Nested };

struct TMarkedWord {
  TDictationWord word;
  TMarkProblem problem = TMarkProblem::None;
};

// A word with each group of letters to insert in square brackets: "небе[з]печний" is shown
// as "небе...печний", and its answer is "небезпечний".
TMarkedWord readMarkedWord(std::string_view marked);
