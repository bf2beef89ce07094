// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Says in one line why the program cannot start, where its user will see it: on stderr, and
// on Windows, whose programs started from the desktop have none, in a message box as well.
// Each backend defines this once.
void reportStartupError(std::string_view programName, std::string_view reason);
