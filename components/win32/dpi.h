// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The stored layouts are in pixels at 96 dots per inch; a window shows them at its monitor's.
inline constexpr UINT layoutDpi = 96;

// A stored length at the given dots per inch, rounded as Windows rounds.
[[nodiscard]] inline int scaledTo(UINT dpi, int value) { return MulDiv(value, static_cast<int>(dpi), layoutDpi); }

// The dots per inch of the monitor that shows the window.
[[nodiscard]] UINT dpiOfWindow(HWND window);

// The desktop's message font as drawn at the given dots per inch.
[[nodiscard]] LOGFONTW messageFontAt(UINT dpi);

// The whole window's rectangle around the given client rectangle, with a frame drawn at the given dots per inch.
void frameAround(RECT& client, DWORD style, DWORD extendedStyle, UINT dpi);
