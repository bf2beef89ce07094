// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "embedded-resources.h"

// Scans the embedded table in order for an exact name; the first match wins.
std::optional<std::string_view> findEmbeddedResource(std::string_view name) {
  for (const auto& resource : embeddedResources) {
    if (resource.name == name) {
      return resource.data;
    }
  }
  return std::nullopt;
}
