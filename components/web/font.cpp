// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "font.h"

#include "components/font-stand-ins.h"

#include <string_view>

namespace {
// The stand-ins are shipped with the page (window.css), as on the Linux desktop.
std::string familyOf(const std::string& name) {
  const std::string_view family = name == "default" ? defaultFontFamily : fontFamilyFor(name);
  return "\"" + std::string(family) + "\", sans-serif";
}

std::string cssColor(TColor color) {
  if (color == clDefault) {
    return {};
  }
  return "rgb(" + std::to_string(redOf(color)) + ", " + std::to_string(greenOf(color)) + ", " +
         std::to_string(blueOf(color)) + ")";
}
}  // namespace

WebFontStyle toWebFontStyle(const TFont& font) {
  return {familyOf(font.name), font.height == 0 ? -defaultFontPixelHeight : font.height, cssColor(font.color)};
}
