// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/button.h"
#include "components/form.h"
#include "components/label.h"
#include "components/timer.h"
#include "components/trackbar.h"
#include "exercise/dictation.h"

#ifndef ZAPOVIK_ANSWER_TIME_SLIDER
#error "ZAPOVIK_ANSWER_TIME_SLIDER must be 1 (the slider build) or 0 (the fixed build)"
#endif

// The dictation's one window; its look and bindings come from the stored layout TFORM1.
class TForm1 : public TForm {
public:
  static constexpr std::string_view staticClassName = "TForm1";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  TButton* Button1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
#if ZAPOVIK_ANSWER_TIME_SLIDER
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
#endif
  TTimer* Timer1 = nullptr;
#if ZAPOVIK_ANSWER_TIME_SLIDER
  TTrackBar* TrackBar1 = nullptr;
#endif

  void Button1Click(TComponent& Sender);
  void Timer1Timer(TComponent& Sender);
#if ZAPOVIK_ANSWER_TIME_SLIDER
  void TrackBar1Change(TComponent& Sender);
#endif

  [[nodiscard]] TPublished published() override;

private:
  [[nodiscard]] TDictationScreen screen();
};

extern TForm1* Form1;
