// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "headless/stored-build.h"
#include "support/program-form.h"

#include <stdexcept>

namespace {

// A teacher's dictation of three words, of this layout's kind of answer time.
TOwnDictation threeWords() {
  // The inner braces hold the words and the end message. The last value is a fixed answer time of
  // 5 seconds, which the slider build replaces below.
  TOwnDictation own{"Диктант 5-А", "Вставте пропущені букви", {{{"...бити", "збити"}, {"бе...смертний", "безсмертний"},
                                                              {"...кло", "скло"}}, "Молодці!"}, 5};
  if (sliderBuild) {
    // This range lies wholly above the slider's stored 2 to 20, so a value left over from the
    // layout would show.
    own.answerTime = TAnswerTimeChoice{30, 60, 45};
  }
  return own;
}

class OwnDictation : public ProgramForm {
protected:
  void SetUp() override {
    ProgramForm::SetUp();
    // The form must exist first, so the base set-up comes before this, and the dictation is taken
    // before run().
    form->takeDictation(threeWords());
    run();
  }
};

TEST_F(OwnDictation, ItsTextsAndAnswerTimeAreSetOverTheLayoutsAndTheLayoutStays) {
  EXPECT_EQ(form->caption(), "Диктант 5-А");
  EXPECT_EQ(form->Label1->caption(), "Вставте пропущені букви");
  EXPECT_FALSE(form->Label1->visible());
  EXPECT_EQ(form->Label2->caption(), "");
  EXPECT_EQ(form->Label2->font().height, -27) << "the word keeps its stored font";
  EXPECT_EQ(form->Label2->bounds(), (TBounds{16, 55, 466, 39})) << "and its stored box";
  if (sliderBuild) {
    EXPECT_EQ(form->TrackBar1->min(), 30);
    EXPECT_EQ(form->TrackBar1->max(), 60);
    EXPECT_EQ(form->TrackBar1->position(), 45);
    EXPECT_EQ(form->Label4->caption(), "45");
    // The timer counts in milliseconds: 45 seconds are 45000.
    EXPECT_EQ(form->Timer1->interval(), 45000);
    // 10 is below the least of 30, so the slider stops at 30 and its label follows.
    form->TrackBar1->setPosition(10);
    EXPECT_EQ(form->Label4->caption(), "30") << "the learner's choice stays within the teacher's range";
  } else {
    EXPECT_EQ(form->Timer1->interval(), 5000);
  }
}

TEST_F(OwnDictation, ItsWordsThenItsEndMessageThenTheClose) {
  form->Button1->click();
  const std::vector<std::string> words{"...бити", "бе...смертний", "...кло"};
  for (const std::string& word : words) {
    form->Timer1->tick();
    EXPECT_EQ(form->Label2->caption(), word);
    EXPECT_EQ(form->Label1->caption(), "Вставте пропущені букви");
  }
  // Ticks 1 to 3 show the words, the 4th the end message with a single space in the word's place,
  // and the 5th closes the window, which leaves StepIndex at 5.
  form->Timer1->tick();
  EXPECT_EQ(form->Label1->caption(), "Молодці!");
  EXPECT_EQ(form->Label2->caption(), " ");
  EXPECT_FALSE(form->closed());
  form->Timer1->tick();
  EXPECT_TRUE(form->closed());
  EXPECT_TRUE(application.terminated());
  EXPECT_EQ(StepIndex, 5);
}

TEST_F(OwnDictation, AnAnswerTimeOfTheOtherLayoutsKindIsRefused) {
  TOwnDictation other = threeWords();
  // Both times are ordinary values of their kind, so it is the kind that gets them refused.
  other.answerTime = sliderBuild ? std::variant<int, TAnswerTimeChoice>{8} : TAnswerTimeChoice{2, 20, 2};
  EXPECT_THROW(form->takeDictation(other), std::invalid_argument);
}

}  // namespace
