// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "property.h"

#include <algorithm>

namespace {
// Gives typed access to a parsed property value. Each reader asks the variant for the one
// alternative it accepts and otherwise throws what error builds, with kindOf naming the kind that
// was found. Booleans go through identifier, as they are stored as bare names.
template <class>
constexpr const char* kindName = "";
template <>
constexpr const char* kindName<std::int64_t> = "a number";
template <>
constexpr const char* kindName<std::string> = "a string";
template <>
constexpr const char* kindName<TIdentifier> = "a name";
template <>
constexpr const char* kindName<TIdentifierSet> = "a set";

const char* kindOf(const TLayoutValue& value) {
  return std::visit([](const auto& v) { return kindName<std::decay_t<decltype(v)>>; }, value);
}
}  // namespace

TLayoutError TLayoutProperty::error(const std::string& what) const {
  return {where_, owner_ + "." + name_ + ": " + what};
}

int TLayoutProperty::asInteger(int min, int max) const {
  const auto* number = std::get_if<std::int64_t>(&value_);
  if (number == nullptr) {
    throw error(std::string("expected a number, got ") + kindOf(value_));
  }
  // Both bounds are inclusive, and the test is done in 64 bits before the cast, so the cast cannot
  // change the value. With 0..255, 256 is refused.
  if (*number < min || *number > max) {
    throw error(std::to_string(*number) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  }
  return static_cast<int>(*number);
}

std::string TLayoutProperty::asString() const {
  const auto* text = std::get_if<std::string>(&value_);
  if (text == nullptr) {
    throw error(std::string("expected a string, got ") + kindOf(value_));
  }
  return *text;
}

const std::string& TLayoutProperty::identifier(const char* expected) const {
  const auto* id = std::get_if<TIdentifier>(&value_);
  if (id == nullptr) {
    throw error(std::string("expected ") + expected + ", got " + kindOf(value_));
  }
  return id->name;
}

// The case must match: "true" is an error.
bool TLayoutProperty::asBoolean() const {
  const std::string& given = identifier("True or False");
  if (given == "True") {
    return true;
  }
  if (given == "False") {
    return false;
  }
  throw error("expected True or False, got " + given);
}

TIdentifierSet TLayoutProperty::asSet(std::span<const std::string_view> allowed) const {
  const auto* set = std::get_if<TIdentifierSet>(&value_);
  if (set == nullptr) {
    throw error(std::string("expected a set, got ") + kindOf(value_));
  }
  // An empty set passes, and duplicates are returned as they were written.
  for (const auto& item : *set) {
    if (std::find(allowed.begin(), allowed.end(), item) == allowed.end()) {
      throw error("unknown value " + item);
    }
  }
  return *set;
}
