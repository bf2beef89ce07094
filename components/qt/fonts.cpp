// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QApplication>
#include <QFont>

void installFonts() {
  // Liberation Sans has Arial's metrics, so texts fit the boxes stored for Arial.
  QFont::insertSubstitution("Arial", "Liberation Sans");
  // No free font has Arial Black's metrics; DejaVu Sans Bold is as heavy and a little narrower.
  QFont::insertSubstitution("Arial Black", "DejaVu Sans");
  // Small enough for "Час на відповідь" in its stored 89 x 15 box, as the Windows UI font is.
  QFont ui("Liberation Sans");
  ui.setPixelSize(11);
  QApplication::setFont(ui);
}
