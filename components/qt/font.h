// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/font.h"

#include <QColor>
#include <QFont>

QFont toQFont(const TFont& font);
QColor toQColor(TColor color);
