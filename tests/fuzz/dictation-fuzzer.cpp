// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader of a teacher's dictation file. It must give either a
// dictation the window can run or problems, each with its field and a message, never both.
#include "exercise/dictation-file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

bool withinAnswerTimes(int seconds) { return seconds >= shortestOwnAnswerTime && seconds <= longestOwnAnswerTime; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TDictationReading reading = readDictationFile(std::string_view(reinterpret_cast<const char*>(data), size));
  require(reading.dictation.has_value() != !reading.problems.empty());
  for (const TDictationProblem& problem : reading.problems) {
    require(!problem.field.empty() && !problem.message.empty());
  }
  if (const auto& own = reading.dictation) {
    const auto& words = own->dictation.words;
    require(!words.empty() && words.size() <= mostDictationWords);
    for (const TDictationWord& word : words) {
      require(word.prompt.find("...") != std::string::npos && word.answer.find_first_of("[]") == std::string::npos);
    }
    require(!own->title.empty() && !own->instruction.empty() && !own->dictation.endMessage.empty());
    if (const auto* choice = std::get_if<TAnswerTimeChoice>(&own->answerTime)) {
      require(withinAnswerTimes(choice->fewest) && withinAnswerTimes(choice->most) && choice->fewest < choice->most &&
              choice->first >= choice->fewest && choice->first <= choice->most);
    } else {
      require(withinAnswerTimes(std::get<int>(own->answerTime)));
    }
  }
  return 0;
}
