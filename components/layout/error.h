// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

struct TSourcePosition {
  int line = 1;
  int column = 1;
};

// A layout that cannot be turned into a form; the message says where and what.
class TLayoutError : public std::runtime_error {
public:
  TLayoutError(TSourcePosition where, const std::string& what)
      : std::runtime_error("line " + std::to_string(where.line) + ", column " + std::to_string(where.column) + ": " +
                           what) {}
  explicit TLayoutError(const std::string& what) : std::runtime_error(what) {}
};
