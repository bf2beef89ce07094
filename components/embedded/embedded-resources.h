// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

struct TEmbeddedResource {
  std::string_view name;
  std::string_view data;
};

// Defined by each program, from the files its build embeds.
extern const std::span<const TEmbeddedResource> embeddedResources;
