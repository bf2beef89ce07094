// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "startup-error.h"

#include <cstdio>

std::string printStartupError(std::string_view programName, std::string_view reason) {
  // In Ukrainian, as the window speaks; the reason is the technical one, for whoever helps.
  std::string line = std::string(programName) + ": не вдалося запустити диктант: " + std::string(reason);
  // Plain stdio: the stream library alone would add a third to the program's own memory.
  std::fprintf(stderr, "%s\n", line.c_str());
  return line;
}
