// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/button.h"
#include "components/form.h"
#include "components/label.h"
#include "components/timer.h"
#include "components/trackbar.h"

#include <array>
#include <cstdint>
#include <string_view>

// Ticks handled since the program started; one run of the program is one dictation.
extern std::int32_t StepIndex;

// The controls the dictation acts on.
struct TDictationScreen {
  TLabel& instruction;
  TLabel& word;
  TButton& startButton;
  TTimer& answerTimer;
  TTrackBar* answerTimeSlider;  // only in the build where the learner picks the pace
  TForm& window;
};

inline constexpr std::array<std::string_view, 5> wordPrompts{
    "Небе...печний", "...шити", "...творити", "...купатися", "...турбований",
};
inline constexpr std::string_view endMessage = "Робота закінчена";
// A blank that keeps the word line's height, unlike an empty text.
inline constexpr std::string_view blankWord = " ";

// Start: the answer timer runs, the instruction shows, and the choice of pace is over.
void startDictation(const TDictationScreen& screen);

// One tick: carries out the step for the current StepIndex, then counts the tick.
void tickDictation(const TDictationScreen& screen);
