// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/button.h"
#include "components/form.h"
#include "components/label.h"
#include "components/timer.h"
#include "components/trackbar.h"
#include "exercise/dictation.h"
#include "exercise/own-dictation.h"

// The dictation's one window; its look and bindings come from the stored layout TFORM1.
class TForm1 : public TForm {
public:
  static constexpr std::string_view staticClassName = "TForm1";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  TButton* Button1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TTimer* Timer1 = nullptr;
  // The answer-time slider and its labels: only the slider program's layout has them, and
  // in the fixed program they stay null.
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TTrackBar* TrackBar1 = nullptr;

  void Button1Click(TComponent& Sender);
  void Timer1Timer(TComponent& Sender);
  void TrackBar1Change(TComponent& Sender);

  // A teacher's dictation in place of the built-in one, its texts and answer time set over the
  // stored layout's before the window shows. Its answer time must be of this layout's kind:
  // a choice where the layout has the slider, a fixed time where it has not.
  void takeDictation(const TOwnDictation& own);

  [[nodiscard]] TPublished published() override;
  [[nodiscard]] TFontStandIns fontStandIns() const override;

private:
  [[nodiscard]] TDictationScreen screen();

  TDictation dictation_ = builtInDictation();
};

extern TForm1* Form1;
