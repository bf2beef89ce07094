// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "font.h"

#include "components/font-stand-ins.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
struct TPageFontFamily {
  std::string_view standIn;
  std::string_view onThePage;
};

// The page ships its own cut-down copies of the stand-ins, some under a name of ours
// (page-fonts.txt, through the build).
constexpr std::array pageFamilies{
#include "page-font-families.inc"
};

std::string familyOf(const std::string& name) {
  const std::string_view standIn = name == "default" ? defaultFontFamily : fontFamilyFor(name);
  const auto* found = std::find_if(pageFamilies.begin(), pageFamilies.end(),
                                   [standIn](const TPageFontFamily& entry) { return entry.standIn == standIn; });
  const std::string_view family = found == pageFamilies.end() ? standIn : found->onThePage;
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
