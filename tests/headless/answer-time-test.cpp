// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "support/program-form.h"

#include "components/embedded/embedded-resources.h"
#include "components/layout-reader.h"

namespace {

using AnswerTime = ProgramForm;

// One move of the slider, and what the window then shows and paces by.
struct Move {
  // The position asked for, which may lie outside the slider's 2 to 20.
  int to;
  std::string_view seconds;
  // In milliseconds, a thousand for each second of the position the slider took, not of the one
  // asked for.
  int interval;
};

// Moves made one after another on the same slider, each from where the last one left it.
struct Moves {
  const char* name;
  std::vector<Move> moves;
};

TEST_F(AnswerTime, EveryMoveShowsThePositionAndSetsThePace) {
  const std::vector<Moves> table{
      {"to the top", {{20, "20", 20000}}},
      {"to seven", {{7, "7", 7000}}},
      {"below the range", {{1, "2", 2000}}},
      {"far below", {{-500, "2", 2000}}},
      {"above the range", {{21, "20", 20000}}},
      {"back and forth", {{5, "5", 5000}, {19, "19", 19000}, {3, "3", 3000}, {12, "12", 12000}, {11, "11", 11000}}},
      {"out and back in", {{30, "20", 20000}, {0, "2", 2000}, {9, "9", 9000}}},
  };
  for (const auto& [name, moves] : table) {
    SCOPED_TRACE(name);
    // All rows share one form, so each begins from the stored position and not from the last row's
    // end.
    form->TrackBar1->setPosition(2);
    for (const auto& move : moves) {
      SCOPED_TRACE("to " + std::to_string(move.to));
      // A position out of range is held to the nearer end: -500 becomes 2, giving "2" and 2000,
      // and 21 becomes 20, giving "20" and 20000.
      form->TrackBar1->setPosition(move.to);
      EXPECT_EQ(form->Label4->caption(), move.seconds);
      EXPECT_EQ(form->Timer1->interval(), move.interval);
    }
    // Choosing a pace must not start the dictation.
    EXPECT_FALSE(form->Timer1->enabled());
  }
}

// Their places, captions and fonts are the golden test's (stored-window-test.cpp).
TEST_F(AnswerTime, TheSliderAndItsCaptionsAreAsStored) {
  EXPECT_EQ(form->TrackBar1->min(), 2);
  EXPECT_EQ(form->TrackBar1->max(), 20);
  EXPECT_EQ(form->TrackBar1->position(), 2);
  EXPECT_EQ(form->TrackBar1->tabOrder(), 1);
  EXPECT_EQ(form->Label3->focusControl(), form->TrackBar1) << "screen readers name the slider by its caption";
  // The window is opened first; that leaves the log empty, so what it holds below comes from
  // setFont() alone.
  run();
  const TFont larger{"default", -15};
  form->setFont(larger);
  EXPECT_EQ(form->Label3->font(), larger) << "the slider's caption keeps its form's font";
  EXPECT_EQ(screen->log, (std::vector<std::string>{"Form1 Font", "Button1 Font", "TrackBar1 Font", "Label3 Font"}))
      << "the peer of each control that takes the form's font is told, and none of those with their own";
}

// A layout whose slider starts elsewhere shows whether reading it ran the change handler.
TEST(AnswerTimeLayout, ReadingTheLayoutRaisesNoChangeEvent) {
  const std::optional<std::string_view> stored_layout = findEmbeddedResource("TFORM1");
  // Not ASSERT_TRUE: clang-tidy cannot see through it that the access below is checked.
  if (!stored_layout) {
    FAIL() << "no stored layout TFORM1";
  }
  std::string layout(*stored_layout);
  const std::string stored = "    Position = 2\n";
  // The line's end in the searched text keeps it from matching a longer number such as 20. If the
  // layout has no such line, find() gives npos and replace() throws, so the case cannot pass on an
  // unchanged layout.
  layout.replace(layout.find(stored), stored.size(), "    Position = 7\n");
  TForm1 form;
  Form1 = &form;
  readLayout(form, layout);
  EXPECT_EQ(form.TrackBar1->position(), 7);
  // The caption and interval are still the layout's own; a change handler run while reading would
  // have made them "7" and 7000.
  EXPECT_EQ(form.Label4->caption(), "2");
  EXPECT_EQ(form.Timer1->interval(), 2000);

  form.TrackBar1->setPosition(8);
  EXPECT_EQ(form.Label4->caption(), "8") << "after loading, moves do raise it";
}

TEST_F(AnswerTime, StartFreezesTheChosenPace) {
  run();
  // Chosen before start(), which disables the slider: 5 seconds must stay as 5000 ms once the
  // timer runs.
  form->TrackBar1->setPosition(5);
  start();
  EXPECT_FALSE(form->TrackBar1->enabled());
  EXPECT_TRUE(form->Timer1->enabled());
  EXPECT_EQ(form->Timer1->interval(), 5000);
  EXPECT_EQ(form->Label4->caption(), "5");
}

}  // namespace
