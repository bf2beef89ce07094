// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "property.h"

#include <string>
#include <string_view>
#include <vector>

// One "object Name: TClass ... end" block.
struct TLayoutNode {
  std::string name;
  std::string className;
  TSourcePosition where;
  std::vector<TLayoutProperty> properties;
  std::vector<TLayoutNode> children;
};

// Parses a whole layout: exactly one object block, with nothing after it.
// Throws TLayoutError with the line and column of the first fault.
TLayoutNode parseLayout(std::string_view text);
