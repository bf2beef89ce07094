// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

// Sets the application's user-interface font, and the free stand-ins for the layouts' Windows fonts.
void setUpFonts();
