// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "font.h"

class TLayoutProperty;

// Sets the font sub-property named "Font.<Name>".
void assignFontProperty(TFont& font, const TLayoutProperty& property);
