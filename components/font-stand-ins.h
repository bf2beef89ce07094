// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

struct TFontStandIn {
  std::string_view storedName;
  std::string_view standIn;
};

// The free fonts that stand in for the Windows fonts the layouts name (font-stand-ins.txt).
std::span<const TFontStandIn> fontStandIns();

// The family that shows a stored font name: its stand-in, or the name itself.
std::string_view fontFamilyFor(std::string_view storedName);

// The user-interface font where a backend picks it: small enough for "Час на відповідь" in
// its stored 89 x 15 box, as the Windows one is.
inline constexpr std::string_view defaultFontFamily = "Liberation Sans";
inline constexpr int defaultFontPixelHeight = 11;
