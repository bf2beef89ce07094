// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "driver.h"

#include "components/application.h"
#include "components/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

// A fresh application on the backend under test, whose case runs its body inside the real
// event loop: every backend's suite runs its cases this one way, the loop and the body in
// it as the backend's driver has them (driver.h).
class InTheLoop : public ::testing::Test {
protected:
  InTheLoop();

  // Runs the application's loop: the body once inside it, as soon as it runs. The loop must
  // then end within the limit from there (the window's first showing, slow on a busy
  // machine, is not counted), as the case has it end; otherwise a watchdog ends it, and the
  // case fails rather than hang.
  void runLoop(const std::function<void()>& body, std::chrono::milliseconds limit);

  // Runs the body inside the loop, then ends the loop, unless the body closed the window.
  void runWith(const std::function<void()>& body);

  // Ends the loop straight through the backend, so that only the cases of closing depend on
  // the window's close ending it.
  void endLoop() { driver->backend().quit(); }

  std::unique_ptr<TBackendDriver> driver = createBackendDriver();
  // Its forms go before the driver's backend does; a case may let them go earlier.
  std::unique_ptr<TApplication> application;

private:
  // Off until runLoop; their peers go before the backend does.
  TTimer starter_;
  TTimer watchdog_;
};
