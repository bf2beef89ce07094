// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "dictation-file.h"

#include "dictation-characters.h"
#include "marked-word.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

namespace {
namespace field = dictation_field;

// Turns the text of a dictation file into a TOwnDictation or a list of problems worded for the
// teacher. The size, the encoding and the first line are checked first, and a failure there ends
// the reading. After that the header fields are gathered into a map and checked, then the words
// are read, with the problems collected in one list so that one reading can report several. The
// lines and values are views into the caller's text, which must outlive the call; the result holds
// its own copies.
constexpr std::string_view wordsLine = "Слова:";
constexpr std::string_view versionPrefix = "zapovik: свій диктант, версія ";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 4> headerFields{field::title, field::instruction, field::endMessage,
                                                       field::answerTime};

// Strips spaces and tabs only; a text of nothing else gives an empty view.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Drops one "\r" before each line break, so Windows line ends read the same. Blank lines are kept,
// as callers turn an index into a line number for their messages: "a\r\n\nb\n" gives "a", "" and
// "b", with nothing after the final break.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.push_back(line);
    // A last line without a break takes all that is left; npos + 1 would wrap to 0 and the loop
    // would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Shown in a message as the teacher typed it, but cut where it would not fit on a line.
std::string quoted(std::string_view text) {
  // Counted in code points, not bytes, so a cut never splits a Cyrillic letter. A text of exactly
  // 40 is shown whole, as the ellipsis is added only when a 41st is met.
  constexpr std::size_t longest = 40;
  std::string shown;
  std::size_t count = 0;
  for (std::string_view rest = text; !rest.empty(); ++count) {
    const std::string_view before = rest;
    nextCodePoint(rest);
    if (count == longest) {
      shown += "…";
      break;
    }
    shown += before.substr(0, before.size() - rest.size());
  }
  return "«" + shown + "»";
}

// A character that a screen would not show, or shows as another's mark: named only by number.
bool invisible(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F);
}

std::string codePointName(char32_t c) {
  // Pads to at least four digits, so a tab is named U+0009. Even eight digits fit in the array
  // with the prefix and the terminating null.
  std::array<char, 16> number{};
  std::snprintf(number.data(), number.size(), "U+%04X", static_cast<unsigned>(c));
  return number.data();
}

// The first character of the text that the window cannot draw, said for the teacher.
std::optional<std::string> undrawable(std::string_view text) {
  for (std::string_view rest = text; !rest.empty();) {
    // Kept so that the character's own bytes can be quoted: nextCodePoint shortens rest, and the
    // difference in size is the character's length.
    const std::string_view before = rest;
    const char32_t c = nextCodePoint(rest);
    if (!windowDraws(c)) {
      const std::string name = codePointName(c);
      if (invisible(c)) {
        return "вікно не може показати невидимий знак " + name + ": зітріть його";
      }
      return "вікно не може показати знак «" + std::string(before.substr(0, before.size() - rest.size())) + "» (" +
             name + "): замініть його";
    }
  }
  return std::nullopt;
}

// The whole text must be the number: "8 с" gives nothing, as from_chars stops before the end.
// Three characters at most keep the value far from overflow. A minus sign is read, so "-5" gives
// -5 and the range check in answerTimeOf has to refuse it.
std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  if (text.empty() || text.size() > 3) {
    return std::nullopt;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

bool withinAnswerTimes(int seconds) { return seconds >= shortestOwnAnswerTime && seconds <= longestOwnAnswerTime; }

// "8", or "на вибір від 2 до 20, спочатку 2".
std::optional<std::variant<int, TAnswerTimeChoice>> answerTimeOf(std::string_view text) {
  // A plain number is decided here: one out of range gives nothing, and the form with a choice is
  // not tried.
  if (const auto seconds = wholeNumber(text)) {
    if (withinAnswerTimes(*seconds)) {
      return *seconds;
    }
    return std::nullopt;
  }
  constexpr std::string_view from = "на вибір від ";
  constexpr std::string_view to = " до ";
  constexpr std::string_view first = ", спочатку ";
  const auto toAt = text.find(to);
  const auto firstAt = text.find(first);
  // These checks guard the cuts below: the opening phrase must be there for its length to be
  // skipped, and " до " must come before ", спочатку " or the length between them would wrap
  // around.
  if (!text.starts_with(from) || toAt == std::string_view::npos || firstAt == std::string_view::npos ||
      toAt > firstAt) {
    return std::nullopt;
  }
  // Each number is what stands between two phrases: "на вибір від 2 до 20, спочатку 5" gives 2, 20
  // and 5. The range must hold more than one value, while the start may equal either end.
  const auto fewest = wholeNumber(text.substr(from.size(), toAt - from.size()));
  const auto most = wholeNumber(text.substr(toAt + to.size(), firstAt - toAt - to.size()));
  const auto start = wholeNumber(text.substr(firstAt + first.size()));
  if (!fewest || !most || !start || !withinAnswerTimes(*fewest) || !withinAnswerTimes(*most) || *fewest >= *most ||
      *start < *fewest || *start > *most) {
    return std::nullopt;
  }
  return TAnswerTimeChoice{*fewest, *most, *start};
}

using TProblems = std::vector<TDictationProblem>;

void addProblem(TProblems& problems, std::string_view at, std::string message) {
  problems.push_back({std::string(at), std::move(message)});
}

// A text of the window: there, not too long, and every character drawn.
std::optional<std::string> windowText(TProblems& problems, const std::map<std::string_view, std::string_view>& values,
                                      std::string_view name, std::size_t longest) {
  // The checks run from missing to too long and stop at the first that fails, so a field gets at
  // most one problem from here. An empty result therefore always comes with a problem added.
  const auto found = values.find(name);
  if (found == values.end()) {
    addProblem(problems, name, "у файлі немає рядка «" + std::string(name) + ": …»");
    return std::nullopt;
  }
  const std::string_view value = found->second;
  if (value.empty()) {
    addProblem(problems, name, "поле порожнє: напишіть текст");
    return std::nullopt;
  }
  if (auto character = undrawable(value)) {
    addProblem(problems, name, "текст " + quoted(value) + ": " + *character);
    return std::nullopt;
  }
  // Code points are counted, so 60 Cyrillic letters fit a limit of 60 although they take 120
  // bytes. A limit of npos leaves the length free.
  std::size_t characters = 0;
  for (std::string_view rest = value; !rest.empty(); ++characters) {
    nextCodePoint(rest);
  }
  if (characters > longest) {
    addProblem(problems, name, "задовгий текст: " + std::to_string(characters) + " знаків, а можна не більше " +
                                   std::to_string(longest));
    return std::nullopt;
  }
  return std::string(value);
}

// The text is empty for None, so callers ask only once a problem is known.
std::string markProblem(TMarkProblem problem) {
  switch (problem) {
  case TMarkProblem::NoGroup:
    return "немає букв у квадратних дужках; напишіть, наприклад, небе[з]печний";
  case TMarkProblem::EmptyGroup:
    return "порожні квадратні дужки: напишіть у них букви, які вставляє учень";
  case TMarkProblem::Unclosed:
    return "квадратна дужка не закрита: допишіть «]»";
  case TMarkProblem::Unopened:
    return "зайва дужка «]»: перед нею немає «[»";
  case TMarkProblem::Nested:
    return "дужка в дужці: закрийте першу «]», перш ніж відкрити другу";
  case TMarkProblem::None:
    break;
  }
  return {};
}

// A word a line; blank lines are left out, but counted, as the teacher sees the lines.
std::vector<TDictationWord> wordsOf(TProblems& problems, const std::vector<std::string_view>& lines) {
  std::vector<TDictationWord> words;
  std::size_t count = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (line.empty()) {
      continue;
    }
    // Counted before the checks, so a refused word still counts: a list in which each word is
    // faulty is not also reported as having no words.
    ++count;
    // The number counts from the first line passed in, which readDictationFile makes the one after
    // "Слова:", not from the top of the file.
    const std::string at = "рядок " + std::to_string(i + 1) + " " + quoted(line) + ": ";
    // Square brackets are printable ASCII and pass this check, so the marks are still there for
    // readMarkedWord.
    if (auto character = undrawable(line)) {
      addProblem(problems, field::words, at + *character);
      continue;
    }
    TMarkedWord marked = readMarkedWord(line);
    if (marked.problem != TMarkProblem::None) {
      addProblem(problems, field::words, at + markProblem(marked.problem));
      continue;
    }
    words.push_back(std::move(marked.word));
  }
  if (count == 0) {
    addProblem(problems, field::words, "немає жодного слова: напишіть слова, по одному в рядку");
  } else if (count > mostDictationWords) {
    addProblem(problems, field::words,
               "забагато слів: " + std::to_string(count) + ", а можна не більше " + std::to_string(mostDictationWords));
  }
  return words;
}

// The first line names the format; a file that does not start so is not a dictation.
bool headerRead(TProblems& problems, std::string_view first) {
  // The match is exact. versionPrefix is the same line without its number, so a file that ends in
  // "версія 2" is told that its version is «2», not that it is no dictation.
  if (first == dictationFileHeader) {
    return true;
  }
  if (first.starts_with(versionPrefix)) {
    addProblem(problems, field::file, "це диктант версії " + quoted(first.substr(versionPrefix.size())) +
                                          ", а ця сторінка читає лише версію 1: відкрийте його новішою сторінкою");
  } else {
    addProblem(problems, field::file, "це не файл диктанту: його перший рядок має бути «" +
                                          std::string(dictationFileHeader) + "»");
  }
  return false;
}
}  // namespace

TDictationReading readDictationFile(std::string_view text) {
  TProblems problems;
  // Checked before anything walks the text, which bounds the work of the later steps. The limit is
  // in bytes and includes a byte order mark; exactly 65536 pass.
  if (text.size() > largestDictationFile) {
    addProblem(problems, field::file, "файл завеликий: файл диктанту має не більше 64 КБ");
    return {std::nullopt, problems};
  }
  // Must go before the header is compared, as the mark would otherwise be part of the first line.
  if (text.starts_with(byteOrderMark)) {
    text.remove_prefix(byteOrderMark.size());
  }
  // The later steps count and cut by code point, which relies on well-formed text. A zero byte is
  // well-formed UTF-8, so it needs a search of its own.
  if (!wellFormedUtf8(text) || text.find('\0') != std::string_view::npos) {
    addProblem(problems, field::file, "це не текстовий файл диктанту");
    return {std::nullopt, problems};
  }
  const std::vector<std::string_view> lines = linesOf(text);
  // An empty file has no lines, so an empty first line stands in and is refused as not a
  // dictation.
  if (!headerRead(problems, lines.empty() ? std::string_view{} : lines.front())) {
    return {std::nullopt, problems};
  }

  std::map<std::string_view, std::string_view> values;
  // Starts past the header line. After the loop it is the index of the "Слова:" line, or
  // lines.size() if there is none, and both cases are told apart by it below.
  std::size_t i = 1;
  for (; i < lines.size() && trimmed(lines[i]) != wordsLine; ++i) {
    const std::string_view line = lines[i];
    if (trimmed(line).empty()) {
      continue;
    }
    // The colon must follow the name directly, so a line starting "Назвати:" is not taken for
    // "Назва".
    const auto name = std::find_if(headerFields.begin(), headerFields.end(), [&](std::string_view candidate) {
      return line.starts_with(candidate) && line.substr(candidate.size()).starts_with(':');
    });
    // emplace does not overwrite: the first value of a repeated field stays, and the second line
    // becomes a problem.
    if (name == headerFields.end()) {
      addProblem(problems, field::file, "рядок " + std::to_string(i + 1) + " незрозумілий: " + quoted(line));
    } else if (!values.emplace(*name, trimmed(line.substr(name->size() + 1))).second) {
      addProblem(problems, *name, "у файлі два рядки «" + std::string(*name) + ": …»");
    }
  }
  if (i == lines.size()) {
    addProblem(problems, field::words, "у файлі немає рядка «Слова:», після якого йдуть слова");
  }

  TOwnDictation own;
  const auto title = windowText(problems, values, field::title, longestDictationTitle);
  const auto instruction = windowText(problems, values, field::instruction, std::string_view::npos);
  const auto endMessage = windowText(problems, values, field::endMessage, std::string_view::npos);
  // Assigned inside the condition of the else-if below, so it stays empty both when the line is
  // missing and when its value is refused.
  std::optional<std::variant<int, TAnswerTimeChoice>> answerTime;
  if (const auto found = values.find(field::answerTime); found == values.end()) {
    addProblem(problems, field::answerTime, "у файлі немає рядка «Час на відповідь, с: …»");
  } else if (answerTime = answerTimeOf(found->second); !answerTime) {
    addProblem(problems, field::answerTime,
               found->second.starts_with("на вибір")
                   ? "повзунок " + quoted(found->second) + " не підходить: «від» і «до» мають бути від 2 до 60 с, "
                                                          "«від» менше за «до», а «спочатку» між ними"
                   : "час " + quoted(found->second) + " не підходить: має бути ціле число секунд від 2 до 60");
  }
  std::vector<TDictationWord> words;
  if (i < lines.size()) {
    // The + 1 skips the "Слова:" line itself. If that is the last line, the range is empty and
    // wordsOf reports that there are no words.
    words = wordsOf(problems, std::vector<std::string_view>(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                            lines.end()));
  }
  // Each value missing has said why in the problems.
  if (!problems.empty() || !title || !instruction || !endMessage || !answerTime) {
    return {std::nullopt, problems};
  }
  // The check above is what allows these optionals to be dereferenced.
  return {TOwnDictation{*title, *instruction, TDictation{std::move(words), *endMessage}, *answerTime}, {}};
}
