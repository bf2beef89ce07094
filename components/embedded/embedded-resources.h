// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string_view>

struct TEmbeddedResource {
  std::string_view name;
  std::string_view data;
};

// Defined by each program, from the files its build embeds (zapovik_embed_resources).
extern const std::span<const TEmbeddedResource> embeddedResources;

// The resources of a platform whose program files have no place for them: the backends'
// findResource where the build embeds them, and a test's own backend.
std::optional<std::string_view> findEmbeddedResource(std::string_view name);
