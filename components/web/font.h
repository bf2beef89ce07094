// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/font.h"

#include <string>

// A font as the page's style sheet names it.
struct WebFontStyle {
  // A CSS font-family list.
  std::string family;
  // Below zero: the character height in pixels; above: the whole character cell, as in TFont.
  int height;
  // A CSS colour, or empty for the window's own text colour.
  std::string color;
};

WebFontStyle toWebFontStyle(const TFont& font);
