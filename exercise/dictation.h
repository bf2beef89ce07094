// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/button.h"
#include "components/form.h"
#include "components/label.h"
#include "components/timer.h"
#include "components/trackbar.h"
#include "dictation-word.h"

#include <cstdint>
#include <string>
#include <vector>

// Ticks handled since the program started; one run of the program is one dictation.
extern std::int32_t StepIndex;

// The words in their order, and what the window says after the last one.
struct TDictation {
  std::vector<TDictationWord> words;
  std::string endMessage;

  bool operator==(const TDictation&) const = default;
};

// The programs' own five words.
const TDictation& builtInDictation();

// The controls the dictation acts on, and the dictation they show.
struct TDictationScreen {
  TLabel& instruction;
  TLabel& word;
  TButton& startButton;
  TTimer& answerTimer;
  TTrackBar* answerTimeSlider;  // only in the build where the learner picks the pace
  TForm& window;
  const TDictation& dictation;
};

// A blank that keeps the word line's height, unlike an empty text.
inline constexpr std::string_view blankWord = " ";

// Start: the answer timer runs, the instruction shows, and the choice of pace is over.
void startDictation(const TDictationScreen& screen);

// One tick: carries out the step for the current StepIndex, then counts the tick. The
// steps are the words in turn, then the end message with the word line blank, then the close.
void tickDictation(const TDictationScreen& screen);
