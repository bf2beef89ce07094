// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "utf8.h"

#include <cstdint>
#include <optional>

namespace {
// Decodes UTF-8 strictly, one code point at a time. Both public functions rely on sequenceAtFront,
// which reads the first byte at once and so needs a text that is not empty.
struct TSequence {
  std::size_t length;
  char32_t value;
};

// Nothing where the bytes at the front are not one well-formed code point.
std::optional<TSequence> sequenceAtFront(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) {
    return TSequence{1, lead};
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    // smallest is the least value that needs this many bytes; it exposes overlong forms, such as
    // C0 80, which decodes to 0.
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    // Each further byte adds six bits: D0 96 starts as 0x10 and becomes 0x400 | 0x16 = 0x416, the
    // letter Ж.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return TSequence{length, value};
}
}  // namespace

char32_t nextCodePoint(std::string_view& text) {
  const auto sequence = sequenceAtFront(text);
  // A malformed front still takes one byte off, so a loop that runs until the text is empty ends.
  const std::size_t length = sequence ? sequence->length : 1;
  text.remove_prefix(length);
  return sequence ? sequence->value : U'\uFFFD';
}

bool wellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto sequence = sequenceAtFront(text);
    if (!sequence) {
      return false;
    }
    text.remove_prefix(sequence->length);
  }
  return true;
}
