// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

// Picks the default user-interface font and free stand-ins for the layouts' Windows fonts.
void installFonts();
