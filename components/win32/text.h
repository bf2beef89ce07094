// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The components hold UTF-8; the wide-character API takes UTF-16.
std::wstring widen(std::string_view utf8);
