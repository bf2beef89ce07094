// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "headless/stored-build.h"
#include "support/program-form.h"

namespace {

// Opens the window before each case, so that all of them begin where the user does, with Start not
// yet pressed.
class Dictation : public ProgramForm {
protected:
  void SetUp() override {
    // The base comes first, as it prepares what run() opens.
    ProgramForm::SetUp();
    run();
  }
};

TEST_F(Dictation, BeforeStartNothingShowsAndNoTickIsHandled) {
  // The timer is still disabled, so these ticks must not reach the handler that counts steps.
  ticks(3);
  EXPECT_EQ(StepIndex, 0);
  EXPECT_FALSE(form->Label1->visible());
  EXPECT_EQ(form->Label2->caption(), "");
  EXPECT_TRUE(screen->log.empty());
}

TEST_F(Dictation, StartRunsTheTimerShowsTheInstructionAndDisablesTheChoice) {
  start();
  // The order matters too: the log is compared whole, and the slider's entry comes last, only in
  // the build that has one.
  std::vector<std::string> expected{"Timer1 Timer", "Label1 Visible", "Button1 Enabled"};
  if (sliderBuild) {
    expected.emplace_back("TrackBar1 Enabled");
  }
  EXPECT_EQ(screen->log, expected);
  EXPECT_TRUE(form->Timer1->enabled());
  EXPECT_TRUE(form->Label1->visible());
  EXPECT_EQ(form->Label1->caption(), "Вставте пропущену букву С чи З");
  EXPECT_EQ(form->Label2->caption(), "");
  EXPECT_FALSE(form->Button1->enabled());
  EXPECT_EQ(StepIndex, 0);

  // Emptied so that only the second click could fill it; the button is disabled by now.
  screen->log.clear();
  start();
  EXPECT_TRUE(screen->log.empty()) << "a second click must not start again";
}

struct Step {
  std::string_view instruction;
  std::string_view word;
  // The word's length in UTF-8, where a Cyrillic letter takes two bytes: "Небе...печний" has ten
  // letters and three dots, 20 + 3 = 23.
  std::size_t wordBytes;
};

// What the screen holds after each tick; byte counts catch a typographic ellipsis or a lost space.
const std::vector<Step> steps{
    {"Вставте пропущену букву С чи З", "Небе...печний", 23},
    {"Вставте пропущену букву С чи З", "...шити", 11},
    {"Вставте пропущену букву С чи З", "...творити", 17},
    {"Вставте пропущену букву С чи З", "...купатися", 19},
    {"Вставте пропущену букву С чи З", "...турбований", 23},
    {"Робота закінчена", " ", 1},
};

TEST_F(Dictation, EachTickCarriesOutTheNextStep) {
  start();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("tick " + std::to_string(i + 1));
    screen->log.clear();
    ticks(1);
    // The index counts the ticks handled, so it is one ahead of the row just shown.
    EXPECT_EQ(StepIndex, static_cast<int>(i + 1));
    EXPECT_EQ(form->Label1->caption(), steps[i].instruction);
    EXPECT_TRUE(form->Label1->visible());
    EXPECT_EQ(form->Label2->caption(), steps[i].word);
    EXPECT_EQ(form->Label2->caption().size(), steps[i].wordBytes);
    EXPECT_FALSE(form->closed());
  }
  // Fifteen letters and a space, 30 + 1 bytes.
  EXPECT_EQ(form->Label1->caption().size(), 31U);
  EXPECT_EQ(form->Label1->font().height, -21) << "the end message keeps the instruction's font";
  // The log was emptied before every tick, so this is the sixth one's alone: the end message
  // replaces the instruction and a space the last word.
  EXPECT_EQ(screen->log, (std::vector<std::string>{"Label1 Caption", "Label2 Caption"}));
}

TEST_F(Dictation, TheSeventhTickClosesTheWindowAndEndsTheProgram) {
  start();
  // Six ticks use up the table above; the window is still open after them.
  ticks(6);
  screen->log.clear();
  ticks(1);
  EXPECT_TRUE(form->closed());
  EXPECT_FALSE(form->visible());
  EXPECT_TRUE(application.terminated());
  // The window is hidden before the loop is told to quit.
  EXPECT_EQ(screen->log, (std::vector<std::string>{"Form1 Visible", "quit"}));
  EXPECT_EQ(StepIndex, 7);
}

TEST_F(Dictation, TicksAfterTheCloseOnlyCount) {
  start();
  ticks(7);
  screen->log.clear();
  ticks(5);
  // The 7 ticks up to the close and 5 more: the counter runs on past the last step, while the
  // screen and captions stay as they were.
  EXPECT_EQ(StepIndex, 12);
  EXPECT_TRUE(screen->log.empty());
  EXPECT_EQ(form->Label1->caption(), "Робота закінчена");
  EXPECT_EQ(form->Label2->caption(), " ");
}

TEST_F(Dictation, ClosingEarlyEndsTheProgramWithNoFurtherStep) {
  start();
  ticks(2);
  form->close();
  EXPECT_TRUE(application.terminated());
  // The second tick's word is still there, so closing did not move the dictation on.
  EXPECT_EQ(form->Label2->caption(), "...шити");
}

}  // namespace
