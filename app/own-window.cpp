// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "main-window.h"

#include "exercise/dictation-file.h"
#include "window/Unit1.h"

#include <stdexcept>

// The window of a teacher's dictation, which the program's page holds (saved by the maker):
// the stored layout of its kind of answer time, with the dictation's texts and time over it.
void createMainWindow(TApplication& application) {
  const auto text = application.findResource("DICTATION");
  if (!text) {
    throw std::runtime_error("у цьому файлі немає диктанту, або його пошкоджено: збережіть диктант знову "
                             "(the DICTATION resource is missing or fails its CRC-32)");
  }
  const TDictationReading reading = readDictationFile(*text);
  if (!reading.dictation) {
    std::string problems = "диктант у цьому файлі не читається:";
    for (const TDictationProblem& problem : reading.problems) {
      problems += "\n" + problem.field + ": " + problem.message;
    }
    throw std::runtime_error(problems);
  }
  application.createForm(Form1, learnerChoosesAnswerTime(*reading.dictation) ? "TFORM1" : "TFORM1-FIXED");
  Form1->takeDictation(*reading.dictation);
}
