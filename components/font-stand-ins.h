// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

struct TFontStandIn {
  std::string_view storedName;
  std::string_view standIn;
};

// The free fonts that a window is drawn in where the Windows fonts its layouts name are
// missing (on the Linux desktop, in the web pages), as the window hands them in
// (TForm::fontStandIns, zapovik_font_stand_ins).
struct TFontStandIns {
  std::span<const TFontStandIn> families;
  // The user-interface font, which layouts call "default", where a backend picks it; without
  // a family, the backend's own.
  std::string_view defaultFamily;
  int defaultPixelHeight = 0;

  // The family that shows a stored font name: its stand-in, or the name itself.
  [[nodiscard]] std::string_view familyFor(std::string_view storedName) const;
};
