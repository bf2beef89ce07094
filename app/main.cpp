// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/application.h"
#include "window/Unit1.h"

#include <cstdio>
#include <exception>

int main() {
  try {
    TApplication Application(createPlatformBackend(ZAPOVIK_PROGRAM_NAME));
    Application.setRequireDerivedFormResource(true);
    Application.initialize();
    Application.createForm(Form1);
    Application.run();
  } catch (const std::exception& error) {
    // Plain stdio: the stream library alone would add a third to the program's own memory.
    std::fprintf(stderr, "%s: %s\n", ZAPOVIK_PROGRAM_NAME, error.what());
    return 1;
  }
  return 0;
}
