// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/application.h"
#include "main-window.h"

#include <exception>
#include <memory>

namespace {
// Lives as long as its loop, which on a page goes on after main has returned; freed when
// the loop ends, with the window and its controls.
std::unique_ptr<TApplication> Application;
}  // namespace

int main() {
  try {
    Application = std::make_unique<TApplication>(createPlatformBackend(ZAPOVIK_PROGRAM_NAME));
    Application->setRequireDerivedFormResource(true);
    Application->initialize();
    createMainWindow(*Application);
    Application->run([] { Application.reset(); });
  } catch (const std::exception& error) {
    Application.reset();
    reportStartupError(ZAPOVIK_PROGRAM_NAME, error.what());
    return 1;
  }
  return 0;
}
