// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "font.h"

#include <QApplication>
#include <QFontMetrics>

QFont toQFont(const TFont& font) {
  QFont result = QApplication::font();
  if (font.name != "default") {
    result.setFamilies({QString::fromStdString(font.name)});
  }
  if (font.height < 0) {
    result.setPixelSize(-font.height);
  } else if (font.height > 0) {
    // A positive height is the whole character cell, internal leading included.
    result.setPixelSize(font.height);
    const int cell = QFontMetrics(result).height();
    result.setPixelSize(std::max(1, font.height * font.height / std::max(1, cell)));
  }
  result.setBold(font.bold);
  // Character set, quality and pitch only steer font matching on Windows; Qt matches by Unicode coverage.
  return result;
}

QColor toQColor(TColor color) {
  return {static_cast<int>(redOf(color)), static_cast<int>(greenOf(color)), static_cast<int>(blueOf(color))};
}
