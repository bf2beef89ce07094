// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "font-stand-ins.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array standIns{
#include "font-stand-ins.inc"
};
}  // namespace

std::span<const TFontStandIn> fontStandIns() { return standIns; }

std::string_view fontFamilyFor(std::string_view storedName) {
  const auto* found = std::find_if(standIns.begin(), standIns.end(),
                                   [storedName](const TFontStandIn& entry) { return entry.storedName == storedName; });
  return found == standIns.end() ? storedName : found->standIn;
}
