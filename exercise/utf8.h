// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The first code point of well-formed UTF-8, taken off the text.
char32_t nextCodePoint(std::string_view& text);

// The text's code points, or nothing where it is not well-formed UTF-8 (a stray byte, an
// overlong form, a surrogate, a code point past U+10FFFF, a sequence cut short).
[[nodiscard]] std::optional<std::u32string> decodeUtf8(std::string_view text);
