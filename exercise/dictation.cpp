// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "dictation.h"

// Plays the dictation one step per tick: starting enables the timer, then a counter walks through
// the prompts, the end message and the window's close.
std::int32_t StepIndex = 0;

namespace {
constexpr std::int32_t endStep = static_cast<std::int32_t>(wordPrompts.size());
// With five prompts, steps 0 to 4 show words, 5 the end message, and 6 closes.
constexpr std::int32_t closeStep = endStep + 1;

// A step outside 0 to closeStep does nothing, so later ticks only advance the counter.
void carryOutStep(std::int32_t step, const TDictationScreen& screen) {
  if (step >= 0 && step < endStep) {
    screen.word.setCaption(std::string(wordPrompts[static_cast<std::size_t>(step)]));
  } else if (step == endStep) {
    screen.instruction.setCaption(std::string(endMessage));
    screen.word.setCaption(std::string(blankWord));
  } else if (step == closeStep) {
    screen.window.close();
  }
}
}  // namespace

void startDictation(const TDictationScreen& screen) {
  screen.answerTimer.setEnabled(true);
  screen.instruction.show();
  screen.startButton.setEnabled(false);
  if (screen.answerTimeSlider != nullptr) {
    screen.answerTimeSlider->setEnabled(false);
  }
}

void tickDictation(const TDictationScreen& screen) {
  carryOutStep(StepIndex, screen);
  ++StepIndex;
}
