// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "font-setup.h"

#include "components/font-stand-ins.h"

#include <QApplication>
#include <QFont>

namespace {
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

void setUpFonts() {
  for (const auto& [storedName, standIn] : fontStandIns()) {
    QFont::insertSubstitution(toQString(storedName), toQString(standIn));
  }
  QFont ui(toQString(defaultFontFamily));
  ui.setPixelSize(defaultFontPixelHeight);
  QApplication::setFont(ui);
}
