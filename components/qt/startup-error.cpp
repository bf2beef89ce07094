// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/startup-error.h"

#include <cstdio>

void reportStartupError(std::string_view programName, std::string_view reason) {
  // Plain stdio: the stream library alone would add a third to the program's own memory.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(programName.size()), programName.data(),
               static_cast<int>(reason.size()), reason.data());
}
