// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/font-stand-ins.h"

// Sets the free stand-ins for a form's Windows fonts, and the application's user-interface
// font where the form names one.
void setUpFonts(const TFontStandIns& standIns);
