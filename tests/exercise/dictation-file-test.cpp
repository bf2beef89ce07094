// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "exercise/dictation-file.h"
#include "exercise/marked-word.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace {

// The dictation read, or a failure that says the first problem.
TOwnDictation read(std::string_view text) {
  // The dictation is optional and the problems are a list. A text that is refused has no dictation
  // and at least one problem, which the calls to front() below rely on.
  TDictationReading reading = readDictationFile(text);
  if (!reading.dictation) {
    ADD_FAILURE() << reading.problems.front().field << ": " << reading.problems.front().message;
    // ADD_FAILURE records the failure but does not leave the function, and the fatal macros cannot
    // be used where a value is returned. The test goes on with an empty dictation.
    return {};
  }
  // The dictation is moved out of the local reading. Returning *reading.dictation without the move
  // would copy it.
  return std::move(*reading.dictation);
}

// A file as the maker writes it, with the given answer time and words.
std::string fileWith(std::string_view answerTime, std::string_view words, std::string_view title = "Диктант") {
  return std::string(dictationFileHeader) + "\nНазва: " + std::string(title) +
         "\nЗавдання: Вставте пропущену букву С чи З\nНаприкінці: Робота закінчена\nЧас на відповідь, с: " +
         std::string(answerTime) + "\nСлова:\n" + std::string(words);
}

// The header is spelled out here, while fileWith takes it from dictationFileHeader. The title is
// compared apart, because it belongs to the teacher's dictation and not to the part that
// builtInDictation() returns.
TEST(DictationFile, TheBuiltInWordsWithTheLearnersChoiceOfTimeReadAsTheBuiltInDictation) {
  const TOwnDictation own = read(R"(zapovik: свій диктант, версія 1
Назва: Диктант 5-А
Завдання: Вставте пропущену букву С чи З
Наприкінці: Робота закінчена
Час на відповідь, с: на вибір від 2 до 20, спочатку 8
Слова:
Небе[з]печний
[з]шити
[с]творити
[с]купатися
[с]турбований
)");
  EXPECT_EQ(own.title, "Диктант 5-А");
  EXPECT_EQ(own.instruction, "Вставте пропущену букву С чи З");
  EXPECT_EQ(own.dictation, builtInDictation());
  // The three numbers are the fewest seconds, the most, and the one the slider starts at. The
  // outer parentheses keep the commas from splitting the macro's arguments.
  EXPECT_EQ(own.answerTime, (std::variant<int, TAnswerTimeChoice>{TAnswerTimeChoice{2, 20, 8}}));
}

TEST(DictationFile, TheBuiltInWordsAreShownWithThreeFullStopsAndAnsweredWhole) {
  // Each pair is the prompt and the answer: "Небе[з]печний" hides its group behind three full
  // stops in the first and only loses its brackets in the second.
  const std::vector<TDictationWord> expected{{"Небе...печний", "Небезпечний"}, {"...шити", "зшити"},
                                             {"...творити", "створити"},      {"...купатися", "скупатися"},
                                             {"...турбований", "стурбований"}};
  EXPECT_EQ(builtInDictation().words, expected);
  EXPECT_EQ(builtInDictation().endMessage, "Робота закінчена");
}

TEST(DictationFile, AWordMayHideSeveralGroupsAndKeepsItsSpacesButNotTheLinesEdges) {
  // The outer spaces and the carriage return go, the blank line is skipped, and the space between
  // the two words stays. Groups side by side are not merged: "[з][с]" becomes six full stops. Both
  // kinds of apostrophe come through unchanged.
  const TOwnDictation own = read(fileWith("8", "  [з]бити [с]кло  \r\n\r\nбе[з][с]мертний\nм'ята ’[с]ад’\n"));
  const std::vector<TDictationWord> expected{
      {"...бити ...кло", "збити скло"}, {"бе......мертний", "безсмертний"}, {"м'ята ’...ад’", "м'ята ’сад’"}};
  EXPECT_EQ(own.dictation.words, expected);
  // A bare number is held as the int of the variant, not as a choice whose ends are equal.
  EXPECT_EQ(own.answerTime, (std::variant<int, TAnswerTimeChoice>{8}));
}

TEST(DictationFile, AFileSavedWithAByteOrderMarkAndWindowsLineEndsReadsTheSame) {
  const std::string text = fileWith("60", "[з]шити\n");
  std::string windows = "\xEF\xBB\xBF";
  // Each "\n" becomes "\r\n" after the three bytes of the mark, so the two texts differ in nothing
  // else. The time of 60 is also the longest one accepted.
  for (const char c : text) {
    windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  EXPECT_EQ(read(text), read(windows));
}

// One file that must be refused for one reason. The field is compared whole, but the saying is
// only a part of the message, so the wording around it may change without touching the table.
struct TBadFile {
  const char* what;
  std::string text;
  std::string_view field;
  const char* saying;
};

// Named by what is wrong with it, not by its bytes.
void PrintTo(const TBadFile& file, std::ostream* out) { *out << file.what; }

std::string words(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) {
    lines += "[з]шити\n";
  }
  return lines;
}

// Erases from the start of the match through its line end. The text must contain the given start,
// since erase throws std::out_of_range when find returns npos.
std::string withoutLine(std::string text, std::string_view start) {
  const auto at = text.find(start);
  return text.erase(at, text.find('\n', at) + 1 - at);
}

const std::vector<TBadFile> badFiles{
    {"no word", fileWith("8", "\n  \n"), dictation_field::words, "немає жодного слова"},
    {"51 words", fileWith("8", words(51)), dictation_field::words, "забагато слів: 51, а можна не більше 50"},
    {"a line with no brackets", fileWith("8", "[з]шити\nстворити\n"), dictation_field::words,
     "рядок 2 «створити»: немає букв у квадратних дужках"},
    {"empty brackets", fileWith("8", "[]шити\n"), dictation_field::words, "порожні квадратні дужки"},
    {"brackets of spaces", fileWith("8", "[ ]шити\n"), dictation_field::words, "порожні квадратні дужки"},
    {"an unclosed bracket", fileWith("8", "[зшити\n"), dictation_field::words, "квадратна дужка не закрита"},
    {"a closing bracket alone", fileWith("8", "з]шити\n"), dictation_field::words, "зайва дужка «]»"},
    {"a bracket in a bracket", fileWith("8", "[з[с]]шити\n"), dictation_field::words, "дужка в дужці"},
    {"a Russian letter", fileWith("8", "[з]шыти\n"), dictation_field::words,
     "вікно не може показати знак «ы» (U+044B)"},
    {"an emoji", fileWith("8", "[з]шити 🙂\n"), dictation_field::words, "знак «🙂» (U+1F642)"},
    {"a right-to-left mark", fileWith("8", "[з]ши\u202Eти\n"), dictation_field::words,
     "невидимий знак U+202E"},
    {"a combining accent", fileWith("8", "[з]ши\u0301ти\n"), dictation_field::words, "невидимий знак U+0301"},
    {"a control character", fileWith("8", "[з]ши\x07ти\n"), dictation_field::words, "невидимий знак U+0007"},
    {"a tab inside a word", fileWith("8", "[з]ши\tти\n"), dictation_field::words, "невидимий знак U+0009"},
    {"a time too short", fileWith("1", "[з]шити\n"), dictation_field::answerTime, "від 2 до 60"},
    {"a time too long", fileWith("61", "[з]шити\n"), dictation_field::answerTime, "від 2 до 60"},
    {"a time in words", fileWith("вісім", "[з]шити\n"), dictation_field::answerTime, "від 2 до 60"},
    {"a choice upside down", fileWith("на вибір від 20 до 2, спочатку 8", "[з]шити\n"), dictation_field::answerTime,
     "«від» менше за «до»"},
    {"a choice past 60", fileWith("на вибір від 2 до 90, спочатку 8", "[з]шити\n"), dictation_field::answerTime,
     "від 2 до 60"},
    {"a first position outside the range", fileWith("на вибір від 5 до 9, спочатку 2", "[з]шити\n"),
     dictation_field::answerTime, "«спочатку» між ними"},
    {"an empty title", fileWith("8", "[з]шити\n", ""), dictation_field::title, "поле порожнє"},
    {"a title of 61 characters", fileWith("8", "[з]шити\n", std::string(61, 'a')), dictation_field::title,
     "задовгий текст: 61 знаків, а можна не більше 60"},
    {"an instruction missing", withoutLine(fileWith("8", "[з]шити\n"), "Завдання:"), dictation_field::instruction,
     "немає рядка «Завдання: …»"},
    {"an end message twice", fileWith("8", "[з]шити\n").insert(dictationFileHeader.size() + 1, "Наприкінці: Усе\n"),
     dictation_field::endMessage, "два рядки «Наприкінці: …»"},
    {"no words line", withoutLine(fileWith("8", ""), "Слова:"), dictation_field::words, "немає рядка «Слова:»"},
    {"a line of another field", fileWith("8", "[з]шити\n").insert(dictationFileHeader.size() + 1, "Клас: 5-А\n"),
     dictation_field::file, "рядок 2 незрозумілий: «Клас: 5-А»"},
    {"another format", "Назва: Диктант\n", dictation_field::file, "це не файл диктанту"},
    {"an empty file", "", dictation_field::file, "це не файл диктанту"},
    {"another version", "zapovik: свій диктант, версія 2\n", dictation_field::file,
     "це диктант версії «2», а ця сторінка читає лише версію 1"},
    {"binary", std::string("zapovik\0\x01\x02", 10), dictation_field::file, "це не текстовий файл диктанту"},
    {"not UTF-8", fileWith("8", "[\xE7]\xE8\xE8\n"), dictation_field::file, "це не текстовий файл диктанту"},
    {"over 64 KB", fileWith("8", "[з]шити\n") + std::string(std::size_t{64} * 1024, ' '), dictation_field::file,
     "файл завеликий"},
};

class DictationFileProblem : public ::testing::TestWithParam<TBadFile> {};

TEST_P(DictationFileProblem, IsSaidInItsFieldAndGivesNoDictation) {
  const TDictationReading reading = readDictationFile(GetParam().text);
  EXPECT_FALSE(reading.dictation);
  // Fatal, because the lines below call front(), which needs a problem to be there.
  ASSERT_EQ(reading.problems.size(), 1U);
  EXPECT_EQ(reading.problems.front().field, GetParam().field);
  EXPECT_NE(reading.problems.front().message.find(GetParam().saying), std::string::npos)
      << reading.problems.front().message;
}

// GoogleTest accepts only letters, digits and underscores in these names, so "51 words" becomes
// "51_words". The names must also differ from each other after the replacement, so two entries may
// not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Each, DictationFileProblem, ::testing::ValuesIn(badFiles),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string_view(info.param.what)) {
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(DictationFile, EveryProblemIsSaidAtOnceEachInItsField) {
  // Four faults in one file: an empty title, a time of 1 where the least is 2, and two word lines
  // without brackets. The reader goes on after each, gives every bad word line a problem of its
  // own, and keeps the order of the file.
  const TDictationReading reading = readDictationFile(fileWith("1", "шити\nстворити\n", ""));
  std::vector<std::string> fields;
  for (const TDictationProblem& problem : reading.problems) {
    fields.push_back(problem.field);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"Назва", "Час на відповідь, с", "Слова", "Слова"}));
}

TEST(DictationFile, TypedMarkupIsReadAsTheTextItIs) {
  // Only square brackets have a meaning in a word line. Angle brackets, quotes and ampersands must
  // come back unescaped, in the prompt as in the answer.
  const TOwnDictation own = read(fileWith("8", "<script>alert(1)</script> [з]шити\n<img src=x onerror=\"a&b\"> [с]\n"));
  EXPECT_EQ(own.dictation.words.front().prompt, "<script>alert(1)</script> ...шити");
  EXPECT_EQ(own.dictation.words.back().answer, "<img src=x onerror=\"a&b\"> с");
}

}  // namespace
