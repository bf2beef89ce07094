#pragma once

#include "components/font.h"

#include <QColor>
#include <QFont>

QFont toQFont(const TFont& font);
QColor toQColor(TColor color);
