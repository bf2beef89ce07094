// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Writes the one line that says the program cannot start, and why, to stderr, and returns it for
// a backend that shows it elsewhere too (reportStartupError, backend.h).
std::string printStartupError(std::string_view programName, std::string_view reason);
