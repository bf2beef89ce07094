// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// The RCDATA resource of that name in the program's own file (cmake/windows-resources.cmake).
std::optional<std::string_view> findProgramResource(std::string_view name);
