// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "answer-time.h"

#include <string>

// Turns the slider's whole seconds into the timer's milliseconds: position 8 shows "8" and sets
// 8000.
void showAnswerTime(const TTrackBar& slider, TLabel& seconds, TTimer& answerTimer) {
  seconds.setCaption(std::to_string(slider.position()));
  answerTimer.setInterval(slider.position() * 1000);
}
