// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Says in one line why the program cannot start, where its user will see it: on stderr, and
// where the platform has its own place for it (showStartupError).
void reportStartupError(std::string_view programName, std::string_view reason);
