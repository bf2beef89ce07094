// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// A colour as 0x00BBGGRR, or clDefault for the toolkit's own text colour.
using TColor = std::uint32_t;
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGray = 0x808080;

constexpr unsigned redOf(TColor color) { return color & 0xFFU; }
constexpr unsigned greenOf(TColor color) { return (color >> 8U) & 0xFFU; }
constexpr unsigned blueOf(TColor color) { return (color >> 16U) & 0xFFU; }

enum class TFontCharSet : std::uint8_t { Ansi = 0, Default = 1, Russian = 204 };
enum class TFontQuality { Default, Draft };
enum class TFontPitch { Default, Variable, Fixed };

struct TFont {
  // "default" means the desktop's own user-interface font.
  std::string name = "default";
  // Below zero: the character height in pixels, without internal leading; zero: the default size.
  int height = 0;
  bool bold = false;
  TColor color = clDefault;
  TFontCharSet charSet = TFontCharSet::Default;
  TFontQuality quality = TFontQuality::Default;
  TFontPitch pitch = TFontPitch::Default;

  bool operator==(const TFont&) const = default;
};
