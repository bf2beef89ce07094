// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The characters beyond printable ASCII that a teacher's texts may hold: the Ukrainian
// alphabet, the apostrophes and common punctuation. The pages' fonts are built with the
// glyphs of this very literal, so a text the reader lets in is drawn whole.
inline constexpr std::string_view dictationLetters =
    "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгґдеєжзиіїйклмнопрстуфхцчшщьюя’ʼ«»„“”‘–—…№";

// Whether the window's fonts draw this code point.
[[nodiscard]] bool windowDraws(char32_t codePoint);
