// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "error.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Carries layout values from the parser to the code that applies them. TIdentifier wraps a bare
// name so that the variant can tell it from a quoted string, which has the same content type. A
// TLayoutProperty owns its value with its names and position, and its accessors check the kind
// only when they are called.
struct TIdentifier {
  std::string name;
};

using TIdentifierSet = std::vector<std::string>;
using TLayoutValue = std::variant<std::int64_t, std::string, TIdentifier, TIdentifierSet>;

// Pairs of layout text and enum value, viewed and not owned.
template <class E>
using TEnumNames = std::span<const std::pair<std::string_view, E>>;

// One "Name = value" line of a layout, with typed access that reports misuse by name.
class TLayoutProperty {
public:
  TLayoutProperty(std::string owner, std::string name, TLayoutValue value, TSourcePosition where)
      : owner_(std::move(owner)), name_(std::move(name)), value_(std::move(value)), where_(where) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] TSourcePosition where() const { return where_; }

  [[nodiscard]] int asInteger(int min, int max) const;
  [[nodiscard]] std::string asString() const;
  [[nodiscard]] bool asBoolean() const;
  [[nodiscard]] TIdentifierSet asSet(std::span<const std::string_view> allowed) const;
  [[nodiscard]] const std::string& asName() const { return identifier("a component name"); }
  [[nodiscard]] const std::string& asHandlerName() const { return identifier("a handler name"); }

  // Matches the exact text, and the first matching pair wins. E must be given explicitly when an
  // array is passed, as deduction does not convert it to a span.
  template <class E>
  [[nodiscard]] E asEnum(TEnumNames<E> names) const {
    const std::string& given = identifier("a name");
    for (const auto& [text, value] : names) {
      if (text == given) {
        return value;
      }
    }
    throw error("unknown value " + given);
  }

  [[nodiscard]] TLayoutError error(const std::string& what) const;

private:
  [[nodiscard]] const std::string& identifier(const char* expected) const;

  // The component's name, used for error messages.
  std::string owner_;
  std::string name_;
  TLayoutValue value_;
  TSourcePosition where_;
};
