// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "dictation.h"

#include "marked-word.h"

#include <array>
#include <string_view>

// Runs a dictation from timer ticks: startDictation switches the timer on and ends the choice of
// pace, and tickDictation carries out the step numbered StepIndex before raising it. With five
// words, steps 0 to 4 show the prompts, step 5 the end message, and step 6 closes the window. A
// later step does nothing.
std::int32_t StepIndex = 0;

const TDictation& builtInDictation() {
  // Built on the first call and kept until the program ends, so a TDictationScreen may hold the
  // reference.
  static const TDictation dictation = [] {
    constexpr std::array<std::string_view, 5> marked{
        "Небе[з]печний", "[з]шити", "[с]творити", "[с]купатися", "[с]турбований",
    };
    TDictation built{{}, "Робота закінчена"};
    for (const std::string_view word : marked) {
      built.words.push_back(readMarkedWord(word).word);
    }
    return built;
  }();
  return dictation;
}

namespace {
void carryOutStep(std::int32_t step, const TDictationScreen& screen) {
  const auto& words = screen.dictation.words;
  const auto endStep = static_cast<std::int32_t>(words.size());
  if (step >= 0 && step < endStep) {
    screen.word.setCaption(words[static_cast<std::size_t>(step)].prompt);
  } else if (step == endStep) {
    screen.instruction.setCaption(screen.dictation.endMessage);
    screen.word.setCaption(std::string(blankWord));
  } else if (step == endStep + 1) {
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
