// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The first code point of well-formed UTF-8, taken off the text.
char32_t nextCodePoint(std::string_view& text);

// Whether the text is well-formed UTF-8: no stray byte, overlong form, surrogate, code point
// past U+10FFFF or sequence cut short.
[[nodiscard]] bool wellFormedUtf8(std::string_view text);
