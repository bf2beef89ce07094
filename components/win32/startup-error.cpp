// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/startup-error.h"

#include "text.h"

#include <windows.h>

#include <cstdio>
#include <string>

// Reports the same line twice, on stderr and in a message box without an owner window, and blocks
// until the user closes the box.
void reportStartupError(std::string_view programName, std::string_view reason) {
  const std::string line = std::string(programName) + ": " + std::string(reason);
  std::fprintf(stderr, "%s\n", line.c_str());
  MessageBoxW(nullptr, widen(line).c_str(), widen(programName).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
