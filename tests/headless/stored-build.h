// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

// Whether this suite embeds the slider program's layout or the fixed one's (tests/CMakeLists.txt).
inline constexpr bool sliderBuild = ZAPOVIK_SLIDER_LAYOUT != 0;
