// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Qt aborts the process, with a core dump, when none of the window systems it would try can
// be reached. This tries the same ones first, in Qt's own order, and throws a one-line
// explanation when none answers. It chooses nothing: Qt still picks the platform itself.
void requireReachableWindowSystem(std::string_view programName);
