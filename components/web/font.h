// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/font-stand-ins.h"
#include "components/font.h"

#include <string>

// A component's font as the page's style sheet names it.
struct WebFontStyle {
  // A CSS font-family list.
  std::string family;
  // Below zero: the character height in pixels; above: the whole character cell, as in TFont;
  // zero: the page's own size, for a window that names no user-interface font.
  int height;
  // A CSS colour, or empty for the window's own text colour.
  std::string color;
};

// The fonts the page's texts are in from now on: the stand-ins its window hands in.
void usePageFontStandIns(const TFontStandIns& standIns);

WebFontStyle toWebFontStyle(const TFont& font);
