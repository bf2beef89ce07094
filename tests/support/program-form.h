// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/application.h"
#include "support/recording-backend.h"
#include "window/Unit1.h"

#include <gtest/gtest.h>

#include <ostream>

// A place in a failure message as the layout writes it, rather than as bytes.
inline void PrintTo(const TBounds& bounds, std::ostream* out) {
  *out << "{Left " << bounds.left << ", Top " << bounds.top << ", Width " << bounds.width << ", Height " << bounds.height
       << "}";
}

// Creates the main window as the program does, from this build's embedded layout, for a
// fresh run of the program: the tick count starts at zero.
inline TForm1& createProgramForm(TApplication& application) {
  StepIndex = 0;
  application.setRequireDerivedFormResource(true);
  application.createForm(Form1);
  return *Form1;
}

// The main window as the program builds it, on a backend that only records.
class ProgramForm : public ::testing::Test {
protected:
  ProgramForm() : application(recordingScreen()) {}

  void SetUp() override { form = &createProgramForm(application); }

  // Shows the window as the program's run does; the screen's log then starts empty.
  void run() {
    application.run([] {});
    screen->log.clear();
  }

  void start() { form->Button1->click(); }
  void ticks(int count) {
    for (int i = 0; i < count; ++i) {
      form->Timer1->tick();
    }
  }

  RecordingBackend* screen = nullptr;
  TApplication application;
  TForm1* form = nullptr;

private:
  std::unique_ptr<TBackend> recordingScreen() {
    auto backend = std::make_unique<RecordingBackend>();
    screen = backend.get();
    return backend;
  }
};
