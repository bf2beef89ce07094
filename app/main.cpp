// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/application.h"
#include "window/Unit1.h"

#include <exception>

// Runs the program on a platform backend: the form is created after initialization and before the
// run starts, and a standard exception from any of these steps is reported and gives exit status
// 1.
int main() {
  try {
    TApplication Application(createPlatformBackend(ZAPOVIK_PROGRAM_NAME));
    Application.setRequireDerivedFormResource(true);
    Application.initialize();
    Application.createForm(Form1);
    Application.run();
  } catch (const std::exception& error) {
    reportStartupError(ZAPOVIK_PROGRAM_NAME, error.what());
    return 1;
  }
  return 0;
}
