// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "dictation-characters.h"

#include "utf8.h"

// Accepts printable ASCII by range and other characters by decoding dictationLetters until one
// matches, so a tab is refused.
bool windowDraws(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint <= 0x7E) {
    return true;
  }
  for (std::string_view rest = dictationLetters; !rest.empty();) {
    if (nextCodePoint(rest) == codePoint) {
      return true;
    }
  }
  return false;
}
