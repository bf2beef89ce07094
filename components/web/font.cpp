// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "font.h"

#include <array>
#include <string_view>
#include <utility>

namespace {
// The same free fonts as on the Linux desktop, shipped with the page (window.css).
// Liberation Sans has Arial's metrics, so texts fit the boxes stored for Arial; no free
// font has Arial Black's, and DejaVu Sans Bold is as heavy and a little narrower.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> families{{
    {"default", "\"Liberation Sans\""},
    {"Arial", "\"Liberation Sans\""},
    {"Arial Black", "\"DejaVu Sans\""},
}};

// Small enough for "Час на відповідь" in its stored 89 x 15 box, as the Windows UI font is.
constexpr int defaultPixelHeight = -11;

std::string familyOf(const std::string& name) {
  for (const auto& [stored, shipped] : families) {
    if (name == stored) {
      return std::string(shipped) + ", sans-serif";
    }
  }
  // Any other name is looked for among the reader's own fonts.
  return "\"" + name + "\", sans-serif";
}

std::string cssColor(TColor color) {
  if (color == clDefault) {
    return {};
  }
  return "rgb(" + std::to_string(color & 0xFFU) + ", " + std::to_string((color >> 8U) & 0xFFU) + ", " +
         std::to_string((color >> 16U) & 0xFFU) + ")";
}
}  // namespace

WebFontStyle toWebFontStyle(const TFont& font) {
  return {familyOf(font.name), font.height == 0 ? defaultPixelHeight : font.height, cssColor(font.color)};
}
