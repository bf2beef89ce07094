// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "font-setup.h"

#include <QApplication>
#include <QFont>

namespace {
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

void setUpFonts(const TFontStandIns& standIns) {
  for (const auto& [storedName, standIn] : standIns.families) {
    QFont::insertSubstitution(toQString(storedName), toQString(standIn));
  }
  // Without a default family the application's font stays as it was, and defaultPixelHeight is
  // ignored.
  if (!standIns.defaultFamily.empty()) {
    QFont ui(toQString(standIns.defaultFamily));
    ui.setPixelSize(standIns.defaultPixelHeight);
    QApplication::setFont(ui);
  }
}
