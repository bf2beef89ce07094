// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/startup-error.h"

#include <cstdio>

// The page shows each line of the error stream (web.js), where no console is open.
void reportStartupError(std::string_view programName, std::string_view reason) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(programName.size()), programName.data(),
               static_cast<int>(reason.size()), reason.data());
}
