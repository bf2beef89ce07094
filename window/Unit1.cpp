// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "components/published.h"
#include "exercise/answer-time.h"

#include <array>
#include <stdexcept>

namespace {
#include "font-stand-ins.inc"
}  // namespace

// Runs the dictation window by passing its controls and current dictation to shared exercise
// functions, so the handlers hold no exercise logic themselves. A layout binds controls and
// handlers through the published table; takeDictation then replaces the dictation and its texts,
// and button clicks and timer ticks work on that same state.
TForm1* Form1 = nullptr;

TPublished TForm1::published() {
  TPublished table;
  table.field("Button1", Button1).field("Label1", Label1).field("Label2", Label2).field("Timer1", Timer1);
  table.optionalField("Label3", Label3).optionalField("Label4", Label4).optionalField("TrackBar1", TrackBar1);
  table.method("Button1Click", *this, &TForm1::Button1Click)
      .method("Timer1Timer", *this, &TForm1::Timer1Timer)
      .optionalMethod("TrackBar1Change", *this, &TForm1::TrackBar1Change);
  return table;
}

TFontStandIns TForm1::fontStandIns() const { return windowFontStandIns; }

// Dereferences Form1 and the four required controls, so all must be set before a click or tick;
// TrackBar1 goes as a pointer because it may be null.
TDictationScreen TForm1::screen() { return {*Label1, *Label2, *Button1, *Timer1, TrackBar1, *Form1, dictation_}; }

void TForm1::takeDictation(const TOwnDictation& own) {
  // Checked before any assignment, so a mismatch throws with the window unchanged.
  if (learnerChoosesAnswerTime(own) != (TrackBar1 != nullptr)) {
    throw std::invalid_argument("the dictation's answer time is not of this window's kind");
  }
  dictation_ = own.dictation;
  setCaption(own.title);
  Label1->setCaption(own.instruction);
  if (const auto* choice = std::get_if<TAnswerTimeChoice>(&own.answerTime)) {
    TrackBar1->setMin(choice->fewest);
    TrackBar1->setMax(choice->most);
    TrackBar1->setPosition(choice->first);
    showAnswerTime(*TrackBar1, *Label4, *Timer1);
  } else {
    // Seconds become milliseconds: 5 gives 5000.
    Timer1->setInterval(std::get<int>(own.answerTime) * 1000);
  }
}

void TForm1::Button1Click(TComponent&) { startDictation(screen()); }

void TForm1::Timer1Timer(TComponent&) { tickDictation(screen()); }

void TForm1::TrackBar1Change(TComponent&) { showAnswerTime(*TrackBar1, *Label4, *Timer1); }
