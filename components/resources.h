// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// The named resources carried inside the program file; each platform defines this once.
std::optional<std::string_view> findResource(std::string_view name);
