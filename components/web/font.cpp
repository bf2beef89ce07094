// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A component's font as the page names it: the family the page ships for its stand-in, the
// size and the colour.

#include "font.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
struct TPageFontFamily {
  std::string_view standIn;
  std::string_view onThePage;
};

// The page ships its own cut-down copies of the stand-ins, some under a name of ours (the
// pages' font table, through the build: zapovik_web_fonts).
constexpr std::array pageFamilies{
#include "page-font-families.inc"
};

// The page has one set of fonts, as a desktop application has: its window's.
TFontStandIns pageStandIns;

std::string familyOf(const std::string& name) {
  if (name == "default" && pageStandIns.defaultFamily.empty()) {
    return "sans-serif";
  }
  const std::string_view standIn = name == "default" ? pageStandIns.defaultFamily : pageStandIns.familyFor(name);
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

void usePageFontStandIns(const TFontStandIns& standIns) { pageStandIns = standIns; }

WebFontStyle toWebFontStyle(const TFont& font) {
  return {familyOf(font.name), font.height == 0 ? -pageStandIns.defaultPixelHeight : font.height,
          cssColor(font.color)};
}
