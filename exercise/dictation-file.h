// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "own-dictation.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text file of a teacher's own dictation (docs/changing-the-dictation.md): a first line
// that names the format and its version, a line for each of the title, the instruction, the
// end message and the answer time, then "Слова:" and a word a line, its letters to insert
// in square brackets.
inline constexpr std::string_view dictationFileHeader = "zapovik: свій диктант, версія 1";
inline constexpr std::size_t largestDictationFile = std::size_t{64} * 1024;
inline constexpr std::size_t mostDictationWords = 50;
inline constexpr int shortestOwnAnswerTime = 2;
inline constexpr int longestOwnAnswerTime = 60;
inline constexpr std::size_t longestDictationTitle = 60;

// The fields of the file, named as the maker's page labels them; "Файл" is the file as a whole.
namespace dictation_field {
inline constexpr std::string_view title = "Назва";
inline constexpr std::string_view instruction = "Завдання";
inline constexpr std::string_view words = "Слова";
inline constexpr std::string_view endMessage = "Наприкінці";
inline constexpr std::string_view answerTime = "Час на відповідь, с";
inline constexpr std::string_view file = "Файл";
}  // namespace dictation_field

// What is wrong, said in Ukrainian for the teacher, and the field it is in.
struct TDictationProblem {
  std::string field;
  std::string message;

  bool operator==(const TDictationProblem&) const = default;
};

// The dictation, or every problem found; never both.
struct TDictationReading {
  std::optional<TOwnDictation> dictation;
  std::vector<TDictationProblem> problems;
};

[[nodiscard]] TDictationReading readDictationFile(std::string_view text);
